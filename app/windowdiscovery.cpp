// The window's side of discovery: Connect asks the unit link to find and
// open a unit; the window announces what it found, or that nothing was.

#include "mainwindow.h"

#include "udevruleadvice.h"
#include "ui_mainwindow.h"
#include "unitcatalogue.h"
#include "unitlink.h"
#include "unitmessages.h"
#include "updaterun.h"

#include <QMessageBox>
#include <QPushButton>

void MainWindow::connectDiscovery()
{
    connect(unitLink, &UnitLink::unitFound, this, &MainWindow::onUnitFound);
    connect(unitLink, &UnitLink::unitNotFound, this, &MainWindow::onUnitNotFound);
    connect(unitLink, &UnitLink::unitInUse, this, [this] {
        discoveryRunning = false;
        ui->connect_button->setEnabled(true);
        showErrorBox(tr("Error"), tr(UnitMessages::inUse));
    });
}

void MainWindow::connectSlot()
{
    // Connect stays disabled from the press on: once a unit is open it is
    // the link's until the link is lost.
    ui->connect_button->setEnabled(false);
    discoveryRunning = true;
    QMetaObject::invokeMethod(unitLink, &UnitLink::discover, Qt::QueuedConnection);
}

void MainWindow::onUnitNotFound(bool accessDenied)
{
    discoveryRunning = false;
    ui->connect_button->setEnabled(true);
    QString text = tr(UnitMessages::notFound);
    // A unit was there but its node could not be opened: without the udev
    // rule only root may open a hidraw node.
    if (accessDenied)
        text += QLatin1Char('\n') + UdevRuleAdvice::line();
    showErrorBox(tr("Error"), text);
}

void MainWindow::onUnitFound(const FoundUnit &unit)
{
    if (unit.version >= 0)
        unitVersion = quint8(unit.version);
    const char *message =
        unit.halves == 2 ? UnitCatalogue::pairMessage(unit.type) : UnitCatalogue::entry(unit.type).message;
    QMessageBox::information(this, tr("Info"), tr(message));
    updateRun->setUnit(unit);
    // The unit is announced, then what the history says of it (read on the
    // run's disk thread); sending an interrupted update's image again needs
    // no online check.
    updateRun->consultHistory(true);
}
