#include "protocol/ProfileMessages.h"
#include "server/Areas.h"

namespace vz {

void addTaskArea(Router& router, GameState&) {
    router.on<GetTasks>([](Lord& lord, const GetTasks&) { return GetTasks::Answer{lord.tasks}; });
}

} // namespace vz
