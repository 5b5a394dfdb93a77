#ifndef UNITMESSAGES_H
#define UNITMESSAGES_H

#include <QtGlobal>

// The texts a face shows for what the unit link reports, the same in the
// window's boxes and on the command line's stderr. In English; a face shows
// them translated in context "MainWindow".
namespace UnitMessages {

constexpr const char *notFound = QT_TRANSLATE_NOOP(
    "MainWindow", "Device is not found.\nPlease connect.");
// The link was lost, or no unit is open for a transfer.
constexpr const char *hidErrorTitle = QT_TRANSLATE_NOOP(
    "MainWindow", "Error HID device");
constexpr const char *hidError = QT_TRANSLATE_NOOP(
    "MainWindow", "Check the connections between PC and the unit and to try the update again.");
// The unit is there, but another updater has it open.
constexpr const char *inUse = QT_TRANSLATE_NOOP(
    "MainWindow", "The unit is in use by another updater.\nClose the other updater and try again.");
constexpr const char *imageMissing = QT_TRANSLATE_NOOP(
    "MainWindow", "File updater is not found.\nCheck the HD free space and try again.");
// The image file was rewritten after its check: its last packet was not sent.
constexpr const char *imageChanged = QT_TRANSLATE_NOOP(
    "MainWindow", "The firmware file changed after it was checked, so it was not sent whole and nothing was "
    "installed.\nTry the update again.");
constexpr const char *installed = QT_TRANSLATE_NOOP(
    "MainWindow", "Update installed correctly, please close program, and disconnect/power off your "
    "controller.\nWhen reconnected/power ON your device will have the latest software.");
constexpr const char *lastVersion = QT_TRANSLATE_NOOP(
    "MainWindow", "Your unit has the latest software");
constexpr const char *logIncomplete = QT_TRANSLATE_NOOP(
    "MainWindow", "Download log file is incomplete: %1 parts received, %2 announced.\nYou can find it in program directory.");

} // namespace UnitMessages

#endif // UNITMESSAGES_H
