/*
 * A script command that turns the line's first word into a TrackingStatus and registers a new
 * desktop attribution service, built with that status, under the IFirstAttribution interface.
 */
#include "drive/Command.h"
#include "drive/Driver.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopAttribution.h"

namespace drive {
namespace {

using platform::TrackingStatus;

// Makes the desktop a system that asks the player about tracking, and gives the player's answer.
void SetTracking(Driver& /*driver*/, const Line& line) {
    const std::map<std::string, TrackingStatus> answers{{"authorized", TrackingStatus::Authorized},
                                                        {"denied", TrackingStatus::Denied},
                                                        {"restricted", TrackingStatus::Restricted},
                                                        {"undetermined", TrackingStatus::NotDetermined}};
    // An unknown word stops here with the accepted answers in the message; the at() below would
    // throw std::out_of_range, which names none of them.
    if (!answers.contains(line.Word(0))) {
        throw Failure("tracking can be authorized, denied, restricted or undetermined");
    }
    platform::Services::Set<platform::IFirstAttribution>(
        std::make_shared<platform::DesktopFirstAttribution>(answers.at(line.Word(0))));
}

const Command TRACKING{"tracking", "ANSWER", SetTracking, CommandKind::Standing};

}  // namespace
}  // namespace drive
