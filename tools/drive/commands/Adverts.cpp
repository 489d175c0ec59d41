#include "drive/Command.h"
#include "drive/Driver.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopAdNetwork.h"

namespace drive {
namespace {

using platform::AdFormat;
using Behaviour = platform::DesktopAdNetwork::Behaviour;

void SetAdverts(Driver& /*driver*/, const Line& line) {
    // A cast to a reference throws std::bad_cast if the registered network is of another type, so
    // no null check is needed.
    auto& network = dynamic_cast<platform::DesktopAdNetwork&>(platform::Services::Get<platform::IAdNetwork>());
    // This form comes first, since it alone takes a third word and is not in the table of
    // behaviours: "rewarded reward-after-close 2.5".
    if (line.Word(1) == "reward-after-close") {
        if (line.Word(0) != "rewarded" || !line.Has(2)) {
            throw Failure("only a rewarded advert has a reward, which comes that many SECONDS after its close");
        }
        network.SetRewardAfterClose(static_cast<float>(line.Number(2)));
        return;
    }
    const std::map<std::string, AdFormat> formats{{"rewarded", AdFormat::Rewarded},
                                                  {"interstitial", AdFormat::Interstitial}};
    const std::map<std::string, Behaviour> behaviours{{"serve", Behaviour::Serve},
                                                      {"no-fill", Behaviour::NoFill},
                                                      {"offline", Behaviour::Offline},
                                                      {"stall", Behaviour::Stall},
                                                      {"fail", Behaviour::FailToShow}};
    // Both names are looked up here, so the calls of at below cannot throw. A third word is
    // refused and not silently dropped.
    if (!formats.contains(line.Word(0)) || !behaviours.contains(line.Word(1)) || line.Has(2)) {
        throw Failure("rewarded and interstitial adverts can serve, no-fill, offline, stall or fail");
    }
    network.SetBehaviour(formats.at(line.Word(0)), behaviours.at(line.Word(1)));
}

const Command ADVERTS{"adverts", "FORMAT BEHAVIOUR [SECONDS]", SetAdverts, CommandKind::Standing};

}  // namespace
}  // namespace drive
