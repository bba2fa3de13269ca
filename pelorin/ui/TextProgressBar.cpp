/*
 * Paints the progress bar. Each setter stores its value and asks for a repaint. Each paint renders
 * a whole image off-screen and then copies it onto the widget. The fill covers the range's
 * fraction of the width, or of the height counted from the bottom when vertical. The caption is
 * drawn only on horizontal bars: once clipped to the filled part in the background colour, and
 * once clipped to the empty part in the text colour, or in the bar colour when no text colour is
 * set.
 */
#include "TextProgressBar.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <cmath>

double progress_fraction(int position, int lower, int upper) {
    if (upper <= lower) return 0.0;  // an empty range never divides by zero
    if (position <= lower) return 0.0;
    if (position >= upper) return 1.0;
    // Example: position 250 in 0..1000 gives 0.25.
    return static_cast<double>(position - lower) / static_cast<double>(upper - lower);
}

QString progress_caption(const QString& text, int position, int lower, int upper) {
    if (!text.isEmpty()) return text;
    // The tiny addition keeps truncation from losing a percent to rounding error. Position 29 in
    // 0..100 gives 0.29, and 0.29*100 is 28.999999999999996 in double, which would truncate to 28
    // without it.
    const int percent = static_cast<int>(progress_fraction(position, lower, upper) * 100.0 + 1e-9);
    return QString::asprintf("%d%%", percent);
}

TextProgressBar::TextProgressBar(QWidget* parent) : QWidget(parent) {
    // The starting colours follow the application palette until a setter replaces them.
    const QPalette palette = QApplication::palette();
    bar_ = palette.color(QPalette::Highlight);
    background_ = palette.color(QPalette::Base);
}

void TextProgressBar::setRange(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
    update();
}

void TextProgressBar::setPosition(int position) {
    // An unchanged position schedules no repaint, so repeated progress reports of the same value
    // cost nothing.
    if (position == position_) return;
    position_ = position;
    update();
}

void TextProgressBar::setBarColour(const QColor& colour) {
    bar_ = colour;
    update();
}

void TextProgressBar::setBackgroundColour(const QColor& colour) {
    background_ = colour;
    update();
}

void TextProgressBar::setTextColour(const std::optional<QColor>& colour) {
    text_colour_ = colour;
    update();
}

void TextProgressBar::setShowText(bool show) {
    show_text_ = show;
    update();
}

void TextProgressBar::setVertical(bool vertical) {
    vertical_ = vertical;
    update();
}

void TextProgressBar::setText(const QString& text) {
    text_ = text;
    update();
}

QSize TextProgressBar::sizeHint() const { return {300, 22}; }

QImage TextProgressBar::render_image(QSize size) const {
    // Painted off-screen first so the two caption passes never flicker on screen.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    const QRect all(QPoint(0, 0), size);
    const double fraction = progress_fraction(position_, lower_, upper_);
    QRect filled = all;
    QRect empty = all;
    if (vertical_) {
        const int h = static_cast<int>(size.height() * fraction);
        filled.setTop(size.height() - h);  // vertical bars fill from the bottom
        empty.setBottom(size.height() - h - 1);
    } else {
        // With width 300 and position 500 in 0..1000, w is 150: filled covers x 0..149 and empty
        // starts at x 150.
        const int w = static_cast<int>(size.width() * fraction);
        filled.setWidth(w);
        empty.setLeft(w);
    }
    p.fillRect(all, background_);
    if (filled.width() > 0 && filled.height() > 0) p.fillRect(filled, bar_);
    if (show_text_ && !vertical_) {
        p.setFont(font());
        const QString caption = progress_caption(text_, position_, lower_, upper_);
        // Each pass clips to one part, so each letter shows in the colour that contrasts with what
        // lies beneath it.
        p.setClipRect(filled);
        p.setPen(background_);
        p.drawText(all, Qt::AlignCenter, caption);
        p.setClipRect(empty);
        p.setPen(text_colour_ ? *text_colour_ : bar_);
        p.drawText(all, Qt::AlignCenter, caption);
    }
    p.end();
    return image;
}

void TextProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, render_image(size()));
}
