/*
 * Counts down the tasks still to solve, skipping those with an error.
 */
#include "lac/quota.hpp"

#include "kit/score.hpp"
#include "lac/prompts.hpp"

namespace lac {

void start_task(TaskQuota& quota) { quota.clean = true; }

void count_error(TaskQuota& quota) { quota.clean = false; }

void finish_task(TaskQuota& quota) {
    if (quota.clean && quota.remaining > 0) --quota.remaining;
}

void write_tasks_left(platform::Framebuffer& gfx, int remaining) {
    write_status(gfx, 220, "КОЛИЧЕСТВО ЗАДАЧ ДО ЗАЧЕТА -  . Нажмите \"Enter\"");
    // 220 + 29 * 8 = 452 is the blank before the full stop, wide enough for one digit.
    write_status(gfx, 452, kit::number_text(remaining));
}

}  // namespace lac
