#pragma once
// The streak score of the quiz labs and the number texts of the goal and score lines.
#include <string>

namespace kit {

// Right answers in a row that pass a streak lab; a wrong answer starts the count again.
inline constexpr int PASS_STREAK = 10;

struct QuizScore {
    int total = 0;                 // exercises asked; the lab adds 1 as each one starts
    int correct = 0;               // exercises answered right
    int percent = 0;               // 100 * correct / total, rounded
    int remaining = PASS_STREAK;   // right answers still needed in a row; 0: the work is done
};

// 100 * correct / total rounded to the nearest integer, halves away from zero (1 of 8: 13);
// 0 while nothing has been asked.
int score_percent(int correct, int total);

// Counts one finished exercise: a right one adds to `correct` and lowers `remaining`, a wrong
// one sets `remaining` back to PASS_STREAK; the percentage is recomputed.
void count_exercise(QuizScore& score, bool right);

// A count as written on the goal and score lines: decimal, no leading blanks, cut to its
// first three characters (1000 reads "100").
std::string number_text(int n);

}  // namespace kit
