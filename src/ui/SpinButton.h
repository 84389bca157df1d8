// SPDX-License-Identifier: GPL-3.0-or-later
// The up-down control: two arrow buttons that step an integer value within a
// range. With a buddy edit box (Style::AutoBuddy: the control before it in the
// template) the value is shown in, and read from, the buddy's text.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(bool vertical, QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* buddy) { m_buddy = buddy; }
    QLineEdit* GetBuddy() const { return m_buddy; }
    void SetRange(int lower, int upper);
    int GetPos() const;
    void SetPos(int pos);
    void Step(int delta); // what the arrows do: +1 up, -1 down

signals:
    void Changed(int pos);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QLineEdit> m_buddy;
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
};
