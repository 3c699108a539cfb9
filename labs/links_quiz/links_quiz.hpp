#pragma once
// The links quiz: for a characteristic drawn at random, one task screen after another, until
// ten answers in a row are right. Edition 1.3 (links_quiz) asks six characteristics,
// edition 1.2 (links_quiz_v12) five: it has no impulse-response screen. There is no help and
// no way to leave before the work is done.
#include "kit/score.hpp"
#include "kit/shell_settings.hpp"
#include "links/typical_links.hpp"
#include "platform/pc.hpp"

namespace links_quiz {

enum class Edition { V1_3, V1_2 };

kit::Deliverable deliverable_of(Edition edition);
// The characteristics an edition draws from, 1..count.
int characteristic_count(Edition edition);

// The state of one run of the quiz.
struct LinksQuiz {
    Edition edition = Edition::V1_3;
    kit::QuizScore score;
    links::LinkCharacteristic characteristic = links::LinkCharacteristic::STEP_RESPONSE;
    int result = 0;  // of the last task screen: 1 right, 0 wrong
};

// The two key hint lines under the panels in the drawing colour, with the four arrows drawn
// into the first.
void draw_link_key_hints(platform::Framebuffer& gfx);

// One question: the frames and hints, the task screen of a random characteristic, the score.
void run_question(platform::Pc& pc, LinksQuiz& quiz);

// The program of an edition: title, work screen, questions until ten in a row are right,
// completion; the release key ends it with exit code 0.
int links_quiz_main(platform::Pc& pc, Edition edition);

}  // namespace links_quiz
