// The matching game's gallery: the board before and after the ready prompt, every
// representation of every link in the boxes of the board (the prompt in yellow, options in
// white), every notation of the items that have several, the small glyphs enlarged, and the
// screens of the game from the title to the completion, for a person to look at.
#include <string>
#include <vector>

#include "labs/links_match/board.hpp"
#include "labs/links_match/game.hpp"
#include "labs/links_match/questions.hpp"
#include "labs/links_match/screens.hpp"
#include "labs/links_match/text_views.hpp"
#include "platform/gallery.hpp"
#include "platform/headless.hpp"

namespace links_match {
namespace {

using namespace platform;
using V = LinkView;

struct Named {
    V kind;
    const char* name;
    int items;
};
constexpr Named KINDS[] = {
    {V::LINK_NAME, "name", 10},
    {V::TRANSFER_FUNCTION_WITH_SQUARE, "transfer_function_with_square", 10},
    {V::TRANSFER_FUNCTION, "transfer_function", 10},
    {V::DIFFERENTIAL_EQUATION, "differential_equation", DIFFERENTIAL_EQUATION_COUNT},
    {V::AMPLITUDE_FORMULA, "amplitude_formula", 10},
    {V::PHASE_FORMULA, "phase_formula", 10},
    {V::PHASE_FORMULA_TWO_NOTATIONS, "phase_formula_two_notations", 10},
    {V::AMPLITUDE_PLOT, "amplitude_plot", 10},
    {V::AMPLITUDE_PLOT_TWO_DAMPINGS, "amplitude_plot_two_dampings", 10},
    {V::PHASE_PLOT, "phase_plot", 10},
    {V::LOG_AMPLITUDE_PLOT, "log_amplitude_plot", 10},
    {V::AFC_PLOT, "afc_plot", 10},
    {V::STEP_RESPONSE_FORMULA, "step_response_formula", 10},
    {V::STEP_RESPONSE_PLOT, "step_response_plot", 10},
    {V::IMPULSE_RESPONSE_FORMULA, "impulse_response_formula", 10},
    {V::IMPULSE_RESPONSE_PLOT, "impulse_response_plot", 10},
};

// The board as a question shows it: boxes blank, instructions gone.
Framebuffer blank_board() {
    Framebuffer fb;
    draw_game_board(fb);
    fb.set_fill(FillStyle::Solid, CYAN);
    fb.fill_bar(10, 120, 215, 200);
    clear_question_boxes(fb);
    return fb;
}

// One item of a kind, its notation fixed by the draw over n values (n 0: no draw).
struct Shown {
    V kind;
    int item;
    int n = 0, value = 0;
};

// Boards of five: the first item in the question box, the others in the option boxes.
void boards(Gallery& gallery, const std::string& stem, const std::vector<Shown>& shown) {
    constexpr int ORDER[] = {QUESTION, UP, RIGHT, DOWN, LEFT};
    for (std::size_t first = 0, sheet = 1; first < shown.size(); first += 5, ++sheet) {
        Framebuffer fb = blank_board();
        Random rng(1);
        for (std::size_t k = 0; k < 5 && first + k < shown.size(); ++k) {
            const Shown& s = shown[first + k];
            if (s.n > 0) rng.script(s.n, {s.value});
            const int position = ORDER[k];
            draw_link_view(fb, rng, s.kind, s.item, position, position == QUESTION ? YELLOW : WHITE);
        }
        gallery.write(fb, stem + "_" + std::to_string(sheet));
    }
}

void every_kind(Gallery& gallery) {
    for (const Named& k : KINDS) {
        std::vector<Shown> shown;
        for (int item = 1; item <= k.items; ++item) shown.push_back({k.kind, item});
        boards(gallery, "links_match_" + std::string(k.name), shown);
    }
}

// Every notation of the items that have several, by the draws that choose them.
void every_notation(Gallery& gallery) {
    std::vector<Shown> transfer;
    for (int v : {0, 30, 60}) transfer.push_back({V::TRANSFER_FUNCTION_WITH_SQUARE, 3, 90, v});
    for (int v : {0, 50}) transfer.push_back({V::TRANSFER_FUNCTION, 3, 100, v});
    for (int v : {0, 50}) transfer.push_back({V::TRANSFER_FUNCTION, 4, 100, v});
    for (int v : {0, 30, 60}) transfer.push_back({V::TRANSFER_FUNCTION, 8, 90, v});
    for (int v : {0, 50}) transfer.push_back({V::PHASE_FORMULA_TWO_NOTATIONS, 3, 100, v});
    for (int v : {0, 50}) transfer.push_back({V::AMPLITUDE_PLOT_TWO_DAMPINGS, 4, 100, v});
    boards(gallery, "links_match_notations", transfer);

    std::vector<Shown> equations;
    for (int e = 1; e <= DIFFERENTIAL_EQUATION_COUNT; ++e) {
        std::vector<std::pair<int, int>> draws;  // (n, value) of every notation
        switch (e) {
        case 1: case 2: case 6: case 9: draws = {{10, 0}, {10, 5}}; break;
        case 3: case 4: case 16: case 17: draws = {{4, 0}, {4, 1}, {4, 2}, {4, 3}}; break;
        case 8: case 11: case 12: draws = {{3, 0}, {3, 1}, {3, 2}}; break;
        case 18: case 19: case 20: case 21: draws = {{10, 0}, {10, 6}}; break;
        default: draws = {{4, 0}, {4, 2}}; break;
        }
        for (const auto& [n, v] : draws) equations.push_back({V::DIFFERENTIAL_EQUATION, e, n, v});
    }
    boards(gallery, "links_match_equation_notations", equations);
}

// The small pieces four times enlarged: the question box with a phase plot (psi, pi and the
// dashed levels), the wide radical, alpha and delta.
void glyphs(Gallery& gallery) {
    Framebuffer fb = blank_board();
    Random rng(1);
    draw_link_view(fb, rng, V::AMPLITUDE_FORMULA, 4, QUESTION, YELLOW);
    draw_link_view(fb, rng, V::PHASE_PLOT, 4, UP, WHITE);
    rng.script(4, {2});
    draw_link_view(fb, rng, V::DIFFERENTIAL_EQUATION, 3, RIGHT, WHITE);
    draw_link_view(fb, rng, V::IMPULSE_RESPONSE_FORMULA, 10, DOWN, WHITE);
    draw_link_view(fb, rng, V::PHASE_FORMULA, 4, LEFT, WHITE);
    gallery.write(fb, "links_match_pieces");
    for (int p = UP; p <= QUESTION; ++p) {
        const Rect& b = box_geometry(p).bar;
        gallery.write_zoomed(fb, b.x1, b.y1, b.x2, b.y2, 4, "links_match_pieces_zoom_" + std::to_string(p));
    }
}

// The screens of the game, from the title through a question, its answers and the starts of
// later levels to the completion.
void screens(Gallery& gallery) {
    for (const testing::LabScreen& s : testing::lab_screens()) {
        HeadlessRun run([](Pc& pc) { return run_matching_game(pc); });
        s.reach(run);
        gallery.write(run.screen(), s.name);
    }
}

}  // namespace
}  // namespace links_match

int main(int argc, char** argv) {
    platform::Gallery gallery(argc, argv);
    links_match::every_kind(gallery);
    links_match::every_notation(gallery);
    links_match::glyphs(gallery);
    links_match::screens(gallery);
    return gallery.finish();
}
