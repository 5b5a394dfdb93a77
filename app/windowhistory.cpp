// The window's side of the update history: at Connect it tells what the
// history says of the unit (the last update took, did not take, or did not
// finish and may be sent again), and every transfer it starts is recorded
// from its begin to its end.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include <QMessageBox>
#include <QPushButton>

bool MainWindow::answerHistory(const FoundUnit &unit)
{
    const UpdateDecision::Decision decision = historyKeeper.decide(unit);
    bool resume = false;
    switch (decision.action) {
    case UpdateDecision::Action::Nothing:
        return false;
    case UpdateDecision::Action::Taken:
        QMessageBox::information(this, tr("Info"), decision.text);
        break;
    case UpdateDecision::Action::NotTaken:
        QMessageBox::warning(this, tr("Warning"), decision.text);
        break;
    case UpdateDecision::Action::Resume: {
        // Asked as the update prompts ask; Escape and closing answer No.
        QMessageBox box(this);
        box.setText(decision.text);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        resume = box.exec() == QMessageBox::Yes;
        break;
    }
    }
    historyKeeper.markChecked(decision, unit);
    if (!resume)
        return false;

    // The stored image, whose digest the record has: no network needed.
    firmwareFile.setFileName(historyKeeper.storedImagePath());
    imageTargetVersion = historyKeeper.targetVersion(decision.recordId);
    onImageReady(true);
    return true;
}

void MainWindow::beginRecord()
{
    // A transfer starts only at a unit that discovery reported.
    if (connectedUnit)
        historyKeeper.begin(*connectedUnit, imageTargetVersion, firmwareFile.fileName());
}

void MainWindow::endRecord(HistoryOutcome outcome, const QString &reason)
{
    historyKeeper.end(outcome, reason);
}
