// The updater's window against an emulated ZR8 and a local update server, to
// see a whole update as a user does (under Xvfb, say). The files go to a
// temporary folder that is removed at exit.
//
//   build/tests/demo_updater [image size in bytes]

#include "emulatedhid.h"
#include "mainwindow.h"
#include "testappdir.h"
#include "testhttpserver.h"
#include "unitcatalogue.h"
#include "unittransferside.h"
#include "updatechecker.h"
#include "updaterversion.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const int imageSize = argc > 1 ? QByteArray(argv[1]).toInt() : 300 * 1024;

    TestAppDir dir;
    TestHttpServer server;
    server.listen();
    UpdateChecker::setServerAddressForTesting(server.baseAddress());
    const QByteArray base = server.baseAddress().toUtf8();
    QByteArray image(imageSize, '\0');
    for (int i = 0; i < imageSize; ++i)
        image[i] = char(i * 7);
    server.serve("/wp-content/uploads/versions.txt",
                 TestHttpServer::ok("MainVer=11\nMacMainBin=" + base + "/mac/updater.dmg\nZR8Ver=24\nZR8Bin=" + base
                                    + "/fw/zr8.sb\nZR8ChangeLog=" + base + "/fw/zr8.txt\n"));
    server.serve("/fw/zr8.txt", TestHttpServer::ok("Version 2.4\n- Faster jog wheel response\n- Fixed crossfader curve\n"));
    server.serve("/fw/zr8.sb", TestHttpServer::inChunks(image, 16384, 20));

    const UnitCatalogue::Entry &entry = UnitCatalogue::entry(ZR8);
    auto unit = EmulatedHid::instance().plug(entry.productId, std::wstring(L"ZR8"));
    unit->setFirstReport(EmulatedUnit::versionReport(entry.versionByte, 23));
    auto side = std::make_shared<UnitTransferSide>(entry.headerOffset, entry.dataOffset);
    side->setInstallReads(3000);
    unit->addProtocol(side);

    int result;
    {
        MainWindow window;
        window.setWindowTitle(UpdaterVersion::windowTitle());
        window.show();
        result = application.exec();
    }
    return result;
}
