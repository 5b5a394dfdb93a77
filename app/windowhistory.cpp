// The window's side of the update history: at Connect it tells what the
// history says of the unit (the last update took, did not take, or did not
// finish and may be sent again). The update run reads and records it.

#include "mainwindow.h"

#include "ui_mainwindow.h"
#include "updaterun.h"

#include <QMessageBox>
#include <QPushButton>

void MainWindow::onVerdict(const UpdateDecision::Decision &decision)
{
    bool resume = false;
    switch (decision.action) {
    case UpdateDecision::Action::Nothing:
        break;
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
        updateRun->answerResume(resume);
        break;
    }
    }
    // Discovery has ended: the unit announced, the history told, the check
    // handed over or the interrupted update readied.
    discoveryRunning = false;
    if (!resume) {
        updateRun->checkOnline();
        return;
    }
    // The stored image, whose digest the record has: no network needed.
    onImageReady(true);
}
