/*
 * Keeps a quiz's running score; the caller raises the total before an exercise is counted, because
 * the percentage is recomputed from it.
 */
#include "kit/score.hpp"

#include <cmath>

namespace kit {

int score_percent(int correct, int total) {
    if (total == 0) return 0;
    // The 100.0 keeps the fraction for lround: 1 of 8 is 12.5 and gives 13, where integer division
    // would give 12.
    return static_cast<int>(std::lround(100.0 * correct / total));
}

void count_exercise(QuizScore& score, bool right) {
    if (right) {
        score.correct += 1;
        score.remaining -= 1;
    } else {
        score.remaining = PASS_STREAK;
    }
    score.percent = score_percent(score.correct, score.total);
}

std::string number_text(int n) { return std::to_string(n).substr(0, 3); }

}  // namespace kit
