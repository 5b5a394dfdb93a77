#ifndef UNITMESSAGES_H
#define UNITMESSAGES_H

// The texts a face shows for what the unit link reports, the same in the
// window's boxes and on the command line's stderr. Untranslated; a face
// shows them through tr() in context "MainWindow".
namespace UnitMessages {

constexpr const char *notFound = "Device is not found.\nPlease connect.";
// Added to the not-found text when a unit was there but its node could not
// be opened: without the udev rule only root may open a hidraw node.
constexpr const char *accessDenied =
    "The unit was found, but access was denied. To allow it: "
    "sudo cp packaging/70-quilmo-units.rules /etc/udev/rules.d/ and reconnect the unit.";
// The link was lost, or no unit is open for a transfer.
constexpr const char *hidErrorTitle = "Error HID device";
constexpr const char *hidError = "Check the connections between PC and the unit and to try the update again.";
constexpr const char *imageMissing = "File updater is not found.\nCheck the HD free space and try again.";
constexpr const char *installed =
    "Update installed correctly, please close program, and disconnect/power off your "
    "controller.\nWhen reconnected/power ON your device will have the latest software.";
constexpr const char *lastVersion = "Your unit has the latest software";
constexpr const char *logIncomplete =
    "Download log file is incomplete: %1 parts received, %2 announced.\nYou can find it in program directory.";

} // namespace UnitMessages

#endif // UNITMESSAGES_H
