#pragma once

#include <QList>
#include <QString>

class QLabel;
class QWidget;

// One fact a window shows in a label, with the label that captions it.
struct Fact
{
    QLabel *caption;
    QString joint;  // read between the caption and the fact
    QLabel *fact;
};

// Each caption becomes its fact's label, so that the two are read together;
// the window's description holds every fact, in the order given. Opening a
// dialog, a screen reader reads its labels that stand on their own, and its
// description only when there are none.
void DescribeFacts(QWidget *window, const QList<Fact> &facts);
