#pragma once
// The pass rule of the LAC labs: a number of tasks to solve without any error. A task with
// an error is asked again until it is answered without one, and then it does not count.
#include "platform/framebuffer.hpp"

namespace lac {

inline constexpr int REQUIRED_TASKS = 5;

struct TaskQuota {
    int remaining = REQUIRED_TASKS;  // tasks still to solve; it only falls
    bool clean = true;               // no attempt at the current task had an error
};

// A new task is shown.
void start_task(TaskQuota& quota);
// An attempt at the current task had an error.
void count_error(TaskQuota& quota);
// The task is solved: it counts when no attempt at it had an error.
void finish_task(TaskQuota& quota);

// "КОЛИЧЕСТВО ЗАДАЧ ДО ЗАЧЕТА - n. Нажмите "Enter"" on the status row in blue.
void write_tasks_left(platform::Framebuffer& gfx, int remaining);

}  // namespace lac
