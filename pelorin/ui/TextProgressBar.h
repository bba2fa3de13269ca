// A progress bar that paints itself: the filled part in the bar colour, the rest in the
// background colour, and a caption (its text, or the percentage when the text is empty) drawn
// twice with clipping so that it stays readable over both parts.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

// Filled fraction 0..1 of a position in a range; 0 for an empty range, clamped outside it.
double progress_fraction(int position, int lower, int upper);
// The caption: the text when it is not empty, else the percentage "%d%%" (truncated).
QString progress_caption(const QString& text, int position, int lower, int upper);

class TextProgressBar : public QWidget {
public:
    explicit TextProgressBar(QWidget* parent = nullptr);

    void setRange(int lower, int upper);
    void setPosition(int position);
    void setBarColour(const QColor& colour);
    void setBackgroundColour(const QColor& colour);
    void setTextColour(const std::optional<QColor>& colour);
    void setShowText(bool show);
    void setVertical(bool vertical);
    // Setting the text repaints the bar.
    void setText(const QString& text);

    int lower() const { return lower_; }
    int upper() const { return upper_; }
    int position() const { return position_; }
    QString text() const { return text_; }
    QString caption() const { return progress_caption(text_, position_, lower_, upper_); }
    QColor barColour() const { return bar_; }
    QColor backgroundColour() const { return background_; }

    // Renders the bar at the given size (what the widget paints).
    QImage render_image(QSize size) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;

private:
    int lower_ = 0;
    int upper_ = 100;
    int position_ = 0;
    QColor bar_;
    QColor background_;
    std::optional<QColor> text_colour_;
    QString text_;
    bool show_text_ = true;
    bool vertical_ = false;
};
