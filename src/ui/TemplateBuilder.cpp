// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TemplateBuilder.h"

#include "ui/CellGrid.h"
#include "ui/SpinButton.h"
#include "ui/Translation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSvgRenderer>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
// Template fonts and the Linux fonts drawn in their place. Arial and Courier
// New have metric-compatible stand-ins. The dialog fonts ("System", a bold
// sans serif 16 pixels high, and "MS Shell Dlg") stood taller than
// Liberation Sans at the same size: scale tells by how much, so the base
// units, and with them every window, keep their template size against the
// grids' fixed twip widths.
struct FontSubstitute {
    const char* windowsName;
    const char* family;
    bool bold;
    double scale;
};
const FontSubstitute kFontSubstitutes[] = {
    {"System", "Liberation Sans", true, 1.075},
    {"MS Shell Dlg", "Liberation Sans", false, 1.085},
    {"MS Sans Serif", "Liberation Sans", false, 1.085},
    {"Arial", "Liberation Sans", false, 1.0},
    {"Courier New", "Liberation Mono", false, 1.0},
};

Qt::Alignment TextAlignment(uint32_t styles) {
    if (styles & Style::Center)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (styles & Style::Right)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QWidget* MakeControl(const ControlSpec& ctl, const QByteArray& context, QWidget& host,
                     QButtonGroup*& radioGroup, QWidget* previous) {
    const QString text = ctl.kind == CtlKind::Picture ? QString() : Translated(context, ctl.text);
    switch (ctl.kind) {
    case CtlKind::Static: {
        auto* label = new QLabel(text, &host);
        label->setAlignment((TextAlignment(ctl.styles) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case CtlKind::GroupBox:
        return new QGroupBox(text, &host);
    case CtlKind::Button: {
        auto* button = new QPushButton(text, &host);
        button->setAutoDefault(false);
        button->setDefault((ctl.styles & Style::Default) != 0);
        return button;
    }
    case CtlKind::Edit: {
        auto* edit = new QLineEdit(&host);
        edit->setAlignment(TextAlignment(ctl.styles));
        edit->setReadOnly((ctl.styles & Style::ReadOnly) != 0);
        if (ctl.styles & Style::Password)
            edit->setEchoMode(QLineEdit::Password);
        if (ctl.styles & Style::Number)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
        return edit;
    }
    case CtlKind::Combo: {
        auto* combo = new QComboBox(&host);
        for (const char* entry : ctl.items)
            combo->addItem(QString::fromUtf8(entry));
        if (ctl.styles & Style::Sorted)
            combo->model()->sort(0);
        combo->setCurrentIndex(-1);
        return combo;
    }
    case CtlKind::CheckBox: {
        if (ctl.styles & Style::PushLike) {
            auto* button = new QPushButton(text, &host);
            button->setCheckable(true);
            button->setAutoDefault(false);
            return button;
        }
        return new QCheckBox(text, &host);
    }
    case CtlKind::Radio: {
        auto* radio = new QRadioButton(text, &host);
        if ((ctl.styles & Style::GroupStart) || !radioGroup) {
            radioGroup = new QButtonGroup(&host);
            radioGroup->setExclusive(true);
        }
        radioGroup->addButton(radio, ctl.id);
        return radio;
    }
    case CtlKind::Progress: {
        auto* bar = new QProgressBar(&host);
        bar->setTextVisible(false);
        bar->setOrientation((ctl.styles & Style::Vertical) ? Qt::Vertical : Qt::Horizontal);
        return bar;
    }
    case CtlKind::Spin: {
        auto* spin = new SpinButton((ctl.styles & Style::Vertical) != 0, &host);
        if (ctl.styles & Style::AutoBuddy)
            spin->SetBuddy(qobject_cast<QLineEdit*>(previous));
        return spin;
    }
    case CtlKind::Grid:
        return new CellGrid(ctl.grid, &host);
    case CtlKind::Picture:
        return new QLabel(&host);
    case CtlKind::Frame: {
        auto* frame = new QFrame(&host);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Plain);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        frame->setPalette(palette);
        return frame;
    }
    }
    return nullptr;
}

// A label's text as a name: without the accelerator mark, the leading "#"
// and the colon.
QString NameFromLabel(QString text) {
    text.remove('&');
    text = text.simplified();
    while (text.startsWith('#'))
        text = text.mid(1).trimmed();
    while (text.endsWith(':'))
        text.chop(1);
    return text.trimmed();
}

bool HasOwnText(CtlKind kind) {
    return kind == CtlKind::Button || kind == CtlKind::CheckBox || kind == CtlKind::Radio ||
           kind == CtlKind::GroupBox || kind == CtlKind::Static;
}

// What a screen reader calls a control that shows no text of its own: the
// label left of it on its line, the one nearest (a tick box there when no
// label is), else the label above it, else the title of the group around it, else the
// window's caption. A spin control is named by the box it steps.
QString AccessibleNameFor(const DialogTemplate& tpl, size_t index, const QByteArray& context) {
    const ControlSpec& ctl = tpl.controls[index];
    if (ctl.kind == CtlKind::Spin && (ctl.styles & Style::AutoBuddy) && index > 0)
        return AccessibleNameFor(tpl, index - 1, context);
    // A drop-down list's template height is that of its open list.
    const int closedCombo = 12;
    const QRect own(ctl.x, ctl.y, ctl.width,
                    ctl.kind == CtlKind::Combo ? std::min(ctl.height, closedCombo) : ctl.height);
    const ControlSpec* left = nullptr;
    int leftDistance = 0;
    const ControlSpec* above = nullptr;
    const ControlSpec* group = nullptr;
    for (const ControlSpec& other : tpl.controls) {
        if (!NeedsTranslation(other.text) || &other == &ctl)
            continue;
        const QRect rect(other.x, other.y, other.width, other.height);
        if (other.kind == CtlKind::GroupBox) {
            if (rect.contains(own) && (!group || other.width < group->width))
                group = &other;
            continue;
        }
        if (other.kind != CtlKind::Static && other.kind != CtlKind::CheckBox &&
            other.kind != CtlKind::Radio)
            continue;
        const int middle = rect.center().y();
        // Off the line counts more than far to the left; a label comes
        // before a range hint "( 20 - 400 ms ... )", and both before a tick box.
        const int kLabelFirst = 1000;
        const int kHintAfter = 500;
        const int distance = 3 * std::abs(middle - own.center().y()) +
                             (own.left() - rect.right()) / 4 +
                             (other.kind == CtlKind::Static ? 0 : kLabelFirst) +
                             (other.text[0] == '(' ? kHintAfter : 0);
        if (rect.right() <= own.left() + 2 && middle >= own.top() - 2 &&
            middle <= own.bottom() + 2) {
            if (!left || distance < leftDistance ||
                (distance == leftDistance && other.x > left->x)) {
                left = &other;
                leftDistance = distance;
            }
        } else if (other.kind == CtlKind::Static && rect.bottom() <= own.top() + 2 &&
                   rect.left() < own.right() && rect.right() > own.left() &&
                   own.top() - rect.bottom() < 16 && (!above || other.y > above->y)) {
            above = &other;
        }
    }
    for (const ControlSpec* label : {left, above, group})
        if (label)
            return NameFromLabel(Translated(context, label->text));
    return NameFromLabel(TemplateCaption(tpl));
}

// A closed drop-down list is as high as its font needs; the template's height
// is the height of the open list.
int ClosedComboHeight(const QWidget& control, int templateHeight) {
    return std::min(templateHeight, control.sizeHint().height());
}

QPixmap RenderWith(QSvgRenderer& renderer, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    return pixmap;
}
} // namespace

int DialogUnits::X(int dlu) const {
    return static_cast<int>(std::lround(dlu * baseX / 4.0));
}
int DialogUnits::Y(int dlu) const {
    return static_cast<int>(std::lround(dlu * baseY / 8.0));
}
QRect DialogUnits::Rect(int x, int y, int width, int height) const {
    return QRect(X(x), Y(y), X(width), Y(height));
}

QFont DialogFont(const char* family, double points, bool bold) {
    QFont font;
    QString name = QString::fromUtf8(family ? family : "");
    double scale = 1.0;
    for (const FontSubstitute& sub : kFontSubstitutes) {
        if (family && std::strcmp(family, sub.windowsName) == 0) {
            name = QString::fromUtf8(sub.family);
            bold = bold || sub.bold;
            scale = sub.scale;
            break;
        }
    }
    font.setFamilies({name, "Liberation Sans", "DejaVu Sans"});
    font.setPointSizeF(points * scale);
    font.setBold(bold);
    return font;
}

DialogUnits DialogUnitsFor(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    DialogUnits units;
    units.baseX = (letters / 26 + 1) / 2;
    units.baseY = metrics.height();
    return units;
}

QString ControlName(int id) {
    return QString::number(id);
}

QPixmap RenderPicture(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    return RenderWith(renderer, size);
}

QIcon PictureIcon(const QString& path) {
    // One parse of the file for both its size and its picture.
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return QIcon();
    return QIcon(RenderWith(renderer, renderer.defaultSize()));
}

void BuildTemplate(const DialogTemplate& tpl, QWidget& host, const QFont* fontOverride) {
    const QFont font = fontOverride ? *fontOverride : DialogFont(tpl.fontFamily, tpl.fontPoints);
    const DialogUnits units = DialogUnitsFor(font);
    const QByteArray context = TemplateContext(tpl.id);
    host.setObjectName(QString::number(tpl.id));
    host.setFont(font);
    host.setFixedSize(units.X(tpl.width), units.Y(tpl.height));
    if (qobject_cast<QDialog*>(&host))
        host.setWindowTitle(TemplateCaption(tpl));

    QButtonGroup* radioGroup = nullptr;
    QWidget* previous = nullptr;
    int position = 0;
    for (const ControlSpec& ctl : tpl.controls) {
        QWidget* control = MakeControl(ctl, context, host, radioGroup, previous);
        if (!HasOwnText(ctl.kind) || !NeedsTranslation(ctl.text))
            control->setAccessibleName(
                AccessibleNameFor(tpl, static_cast<size_t>(position), context));
        control->setObjectName(ctl.id == kNoId ? QString("static_%1").arg(position)
                                               : ControlName(ctl.id));
        QRect rect = units.Rect(ctl.x, ctl.y, ctl.width, ctl.height);
        if (ctl.kind == CtlKind::Combo)
            rect.setHeight(ClosedComboHeight(*control, rect.height()));
        control->setGeometry(rect);
        if (ctl.kind == CtlKind::Picture)
            static_cast<QLabel*>(control)->setPixmap(
                RenderPicture(QString::fromUtf8(ctl.text), rect.size()));
        if (ctl.kind == CtlKind::GroupBox)
            control->setAttribute(Qt::WA_TransparentForMouseEvents);
        control->setEnabled((ctl.styles & Style::Disabled) == 0);
        control->setVisible((ctl.styles & Style::Hidden) == 0);
        previous = control;
        ++position;
    }
    // Group boxes and frames are drawn beneath the controls they surround.
    for (QObject* child : host.children()) {
        if (qobject_cast<QGroupBox*>(child) ||
            (qobject_cast<QFrame*>(child) && child->metaObject() == &QFrame::staticMetaObject))
            static_cast<QWidget*>(child)->lower();
    }
}
