// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpinButton.h"

#include "model/NumberText.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

// Steps an integer by buttons or arrow keys, both of which go through Step. With a buddy, GetPos
// takes the value from its text, so what the user typed is the starting point of the next step;
// without one, or once the buddy is destroyed, m_pos holds it. SetPos clamps and writes the text
// back, and only Step emits Changed.
SpinButton::SpinButton(bool vertical, QWidget* parent) : QWidget(parent) {
    auto* layout =
        new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::RightToLeft, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* up = new QToolButton(this);
    auto* down = new QToolButton(this);
    up->setObjectName("up");
    down->setObjectName("down");
    up->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
    down->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
    up->setAutoRepeat(true);
    down->setAutoRepeat(true);
    for (QToolButton* b : {up, down}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    setFocusPolicy(Qt::StrongFocus);
    connect(up, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void SpinButton::SetRange(int lower, int upper) {
    // Bounds may come in either order: SetRange(10, 2) gives 2 to 10. The position is then clamped
    // again to fit.
    m_lower = std::min(lower, upper);
    m_upper = std::max(lower, upper);
    SetPos(m_pos);
}

int SpinButton::GetPos() const {
    if (m_buddy)
        return std::clamp(static_cast<int>(TextToInt(m_buddy->text().toStdString())), m_lower,
                          m_upper);
    return m_pos;
}

void SpinButton::SetPos(int pos) {
    m_pos = std::clamp(pos, m_lower, m_upper);
    if (m_buddy)
        m_buddy->setText(QString::number(m_pos));
}

void SpinButton::Step(int delta) {
    const int before = GetPos();
    SetPos(before + delta);
    // At a limit nothing is emitted. With range 0 to 100 and "250" typed, before is 100 and a step
    // up stays at 100, yet the box now shows 100.
    if (m_pos != before)
        emit Changed(m_pos);
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Right)
        Step(+1);
    else if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Left)
        Step(-1);
    else
        QWidget::keyPressEvent(event);
}
