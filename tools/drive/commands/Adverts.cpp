#include "drive/Command.h"
#include "drive/Driver.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopAdNetwork.h"

namespace drive {
namespace {

using platform::AdFormat;
using Behaviour = platform::DesktopAdNetwork::Behaviour;

void SetAdverts(Driver& /*driver*/, const Line& line) {
    const std::map<std::string, AdFormat> formats{{"rewarded", AdFormat::Rewarded},
                                                  {"interstitial", AdFormat::Interstitial}};
    const std::map<std::string, Behaviour> behaviours{{"serve", Behaviour::Serve},
                                                      {"no-fill", Behaviour::NoFill},
                                                      {"offline", Behaviour::Offline},
                                                      {"stall", Behaviour::Stall},
                                                      {"fail", Behaviour::FailToShow}};
    if (!formats.contains(line.Word(0)) || !behaviours.contains(line.Word(1))) {
        throw Failure("rewarded and interstitial adverts can serve, no-fill, offline, stall or fail");
    }
    dynamic_cast<platform::DesktopAdNetwork&>(platform::Services::Get<platform::IAdNetwork>())
        .SetBehaviour(formats.at(line.Word(0)), behaviours.at(line.Word(1)));
}

const Command ADVERTS{"adverts", "FORMAT BEHAVIOUR", SetAdverts, CommandKind::Standing};

}  // namespace
}  // namespace drive
