#pragma once

// Whether every text of a window reads against what it is drawn on, by the contrast ratio of
// the web's accessibility guidelines (4.5:1 for text), in the window's own palette.
#include "climate/YearGlanceView.h"
#include "ui/Contrast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

namespace cumulet::test {

// A dark theme as desktops make them: dark window and base, light text.
inline QPalette darkPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xee, 0xee, 0xee);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::BrightText, Qt::white);
        dark.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
        dark.setColor(group, QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
        dark.setColor(group, QPalette::ToolTipBase, window);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::PlaceholderText, QColor(0xaa, 0xaa, 0xaa));
        dark.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
        dark.setColor(group, QPalette::Midlight, QColor(0x45, 0x45, 0x45));
        dark.setColor(group, QPalette::Mid, QColor(0x30, 0x30, 0x30));
        dark.setColor(group, QPalette::Dark, QColor(0x20, 0x20, 0x20));
        dark.setColor(group, QPalette::Shadow, Qt::black);
    }
    return dark;
}

namespace detail {

// What a widget's text is drawn on: its own background where it fills one, else that of the
// nearest widget around it that does, else the window's.
inline QColor backgroundBehind(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget))
        return widget->palette().color(QPalette::Base);
    if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QComboBox*>(widget))
        return widget->palette().color(QPalette::Button);
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        if (at->autoFillBackground() || at->isWindow())
            return at->palette().color(at->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

inline QColor textColour(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget))
        return widget->palette().color(QPalette::Text);
    if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QComboBox*>(widget))
        return widget->palette().color(QPalette::ButtonText);
    return widget->palette().color(widget->foregroundRole());
}

// The chart's background gradient, white at the top to #4B74B4 at the foot, at a height.
inline QColor chartBackgroundAt(const QChart* chart, qreal sceneY) {
    const QRectF area = chart->sceneBoundingRect();
    const qreal t = std::clamp((sceneY - area.top()) / area.height(), 0.0, 1.0);
    const QColor top(Qt::white);
    const QColor foot(0x4B, 0x74, 0xB4);
    return QColor::fromRgbF(top.redF() + (foot.redF() - top.redF()) * t,
                            top.greenF() + (foot.greenF() - top.greenF()) * t,
                            top.blueF() + (foot.blueF() - top.blueF()) * t);
}

} // namespace detail

// Every text under root that does not reach 4.5:1 against its background: the controls'
// captions and contents, the charts' titles and axis labels on their gradient or title box,
// and the year at a glance's labels on its background.
inline QStringList unreadableTexts(QWidget* root) {
    QStringList found;
    auto judge = [&](const QString& what, const QColor& text, const QColor& back) {
        const double ratio = Contrast::ratio(text, back);
        if (ratio < Contrast::Readable)
            found << QStringLiteral("%1: %2 on %3, %4:1")
                         .arg(what, text.name(), back.name())
                         .arg(ratio, 0, 'f', 2);
    };
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // A control that is off asks for no reading (and themes grey it out on purpose).
        if (!widget->isVisibleTo(root) || !widget->isEnabled())
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            text = edit->text();
        else if (auto* box = qobject_cast<QComboBox*>(widget))
            text = box->currentText();
        if (!text.trimmed().isEmpty())
            judge(widget->objectName() + QStringLiteral(" \"") + text + u'"',
                  detail::textColour(widget), detail::backgroundBehind(widget));
    }
    for (QChartView* view : root->findChildren<QChartView*>()) {
        if (!view->isVisibleTo(root))
            continue;
        const QChart* chart = view->chart();
        const QColor titleBox = view->palette().color(QPalette::Active, QPalette::HighlightedText);
        for (QGraphicsItem* item : view->scene()->items()) {
            auto* label = dynamic_cast<QGraphicsTextItem*>(item);
            if (!label || !label->isVisible() || label->toPlainText().trimmed().isEmpty())
                continue;
            const QString what =
                view->objectName() + QStringLiteral(" \"") + label->toPlainText() + u'"';
            if (label->toPlainText() == chart->title()) {
                judge(what, label->defaultTextColor(), titleBox);
                continue;
            }
            const QRectF place = label->sceneBoundingRect();
            judge(what, label->defaultTextColor(), detail::chartBackgroundAt(chart, place.top()));
            judge(what, label->defaultTextColor(),
                  detail::chartBackgroundAt(chart, place.bottom()));
        }
    }
    for (YearGlanceView* glance : root->findChildren<YearGlanceView*>()) {
        if (!glance->isVisibleTo(root))
            continue;
        // The day numbers above the first row of cells: the strongest pixel there against the
        // background it was drawn on.
        const QImage image = glance->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QPointF first = glance->cellCentre(1, 1);
        const QPointF last = glance->cellCentre(1, 31);
        const qreal cellHeight = glance->cellCentre(2, 1).y() - first.y();
        const qreal cellWidth = glance->cellCentre(1, 2).x() - first.x();
        const QRect strip(
            QPointF(first.x() - cellWidth / 2, 0).toPoint() * ratio,
            QPointF(last.x() + cellWidth / 2, first.y() - cellHeight / 2 - 2).toPoint() * ratio);
        const QColor back = glance->palette().color(QPalette::Base);
        QColor strongest = back;
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            for (int x = strip.left(); x <= strip.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (Contrast::ratio(pixel, back) > Contrast::ratio(strongest, back))
                    strongest = pixel;
            }
        }
        judge(QStringLiteral("the glance's day numbers"), strongest, back);
    }
    return found;
}

} // namespace cumulet::test
