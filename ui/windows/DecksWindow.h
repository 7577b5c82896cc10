#pragma once

#include <QWidget>

#include <memory>

class DrawRecorder;

namespace Ui {
class DecksWindow;
}

// A modeless window beside the main one: the four decks' state and this run's
// draws, newest first, as the recorder holds them. It keeps nothing of its own
// and writes no file; closing it only hides it.
class DecksWindow final : public QWidget
{
    Q_OBJECT

public:
    DecksWindow(const DrawRecorder &recorder, QWidget *mainWindow);
    ~DecksWindow() override;

    // Shows the window of the main window, made on first use, and brings it forward.
    static DecksWindow *Open(QWidget *mainWindow, DrawRecorder &recorder);

    // Brings the lines up to date with the recorder.
    void Refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::DecksWindow> ui;
    const DrawRecorder &recorder;

    void pbCopyClick();
    // The deck list as high as its four lines, each wrapped whole into its width.
    void FitDeckLines();
};
