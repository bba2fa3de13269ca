// The text progress bar: caption, filled proportion, the caption's two colours.
#include <QImage>
#include <QTest>
#include <memory>

#include "TextProgressBar.h"

namespace {

const QColor BAR(200, 0, 0);
const QColor BACKGROUND(0, 0, 200);
const QColor TEXT(0, 160, 0);

// Counts the pixels in row y whose colour equals the given one exactly; blended glyph edges and
// any other colour add nothing.
int count_in_row(const QImage& image, int y, const QColor& colour) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

// The same count down column x, used for the vertical bar.
int count_in_column(const QImage& image, int x, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

// QRect's right() and bottom() are the last pixel inside the rectangle, so the loops run with <=;
// QRect(120, 0, 120, 30) covers x 120 to 239.
int count_in(const QImage& image, const QRect& rect, const QColor& colour) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

// Sets the range, the position and the two fill colours. No text colour is set, so the caption
// over the empty part stays in the bar colour unless a test sets one.
void set_up(TextProgressBar& bar, int lower, int upper, int position) {
    bar.setRange(lower, upper);
    bar.setPosition(position);
    bar.setBarColour(BAR);
    bar.setBackgroundColour(BACKGROUND);
}

}  // namespace

class ProgressBarTest : public QObject {
    Q_OBJECT
private slots:
    // Expected captions are truncated, not rounded: 999 of 0..1000 is 99.9% and shows 99%. The
    // offset range 100..300 at 150 gives (150 - 100) / 200 = 25%. An empty range gives 0%, and a
    // position past the upper bound shows 100%. Any non-empty text, a single blank included,
    // replaces the percentage.
    void caption_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("caption");
        QTest::newRow("start") << "" << 0 << 1000 << 0 << "0%";
        QTest::newRow("percentage truncated") << "" << 0 << 1000 << 999 << "99%";
        QTest::newRow("one step below a percent") << "" << 0 << 1000 << 129 << "12%";
        QTest::newRow("end") << "" << 0 << 1000 << 1000 << "100%";
        QTest::newRow("default range 0 to 100") << "" << 0 << 100 << 37 << "37%";
        QTest::newRow("offset range") << "" << 100 << 300 << 150 << "25%";
        QTest::newRow("empty range shows 0") << "" << 5 << 5 << 5 << "0%";
        QTest::newRow("position past the end") << "" << 0 << 1000 << 1500 << "100%";
        QTest::newRow("single blank is a text") << " " << 0 << 1000 << 500 << " ";
        QTest::newRow("text wins over percentage") << "Upgrade successful" << 0 << 1000 << 1000 << "Upgrade successful";
        QTest::newRow("failure text") << "*** Upgrade FAILED ***" << 0 << 1000 << 1000 << "*** Upgrade FAILED ***";
    }
    // progress_caption takes the position before the range bounds, which is not the column order.
    void caption() {
        QFETCH(QString, text);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(int, position);
        QFETCH(QString, caption);
        QCOMPARE(progress_caption(text, position, lower, upper), caption);
    }

    // The filled width on a 200-pixel bar over 0..1000 is position * 200 / 1000, truncated: 250
    // gives 50, and 499 gives 99.8 and so 99.
    void fills_in_proportion_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("filled");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("quarter") << 250 << 50;
        QTest::newRow("just under half") << 499 << 99;
        QTest::newRow("full") << 1000 << 200;
    }
    void fills_in_proportion() {
        QFETCH(int, position);
        QFETCH(int, filled);
        TextProgressBar bar;
        set_up(bar, 0, 1000, position);
        // With the caption off, row 10 holds only bar and background pixels, so the two counts
        // must add up to the full 200.
        bar.setShowText(false);
        const QImage image = bar.render_image(QSize(200, 20));
        QCOMPARE(count_in_row(image, 10, BAR), filled);
        QCOMPARE(count_in_row(image, 10, BACKGROUND), 200 - filled);
        if (filled > 0) QCOMPARE(image.pixelColor(0, 10), BAR);  // fills from the left
    }

    // 25 of 0..100 on a 100-pixel-high bar fills 25 pixels of column 10, starting at the bottom
    // row 99; the top row 0 stays background.
    void vertical_fills_from_the_bottom() {
        TextProgressBar bar;
        set_up(bar, 0, 100, 25);
        bar.setVertical(true);
        const QImage image = bar.render_image(QSize(20, 100));
        QCOMPARE(count_in_column(image, 10, BAR), 25);
        QCOMPARE(image.pixelColor(10, 99), BAR);
        QCOMPARE(image.pixelColor(10, 0), BACKGROUND);
    }

    // The caption over the filled part is in the background colour, over the empty part in the
    // bar colour; a caption straddling both shows both.
    void caption_drawn_twice_with_clipping() {
        // A bold 18-pixel font and eight wide letters make the caption reach both halves of the
        // 240-pixel bar, x 0..119 and x 120..239.
        TextProgressBar bar;
        QFont font = bar.font();
        font.setPixelSize(18);
        font.setBold(true);
        bar.setFont(font);
        bar.setText("MMMMMMMM");
        const QSize size(240, 30);
        const QRect left(0, 0, 120, 30), right(120, 0, 120, 30);

        // On a full bar every glyph lies over the filled part, so background-coloured glyph pixels
        // appear in both halves.
        set_up(bar, 0, 1000, 1000);
        QImage image = bar.render_image(size);
        QVERIFY(count_in(image, left, BACKGROUND) > 0);
        QVERIFY(count_in(image, right, BACKGROUND) > 0);

        // On an empty bar the glyphs are in the bar colour on both halves.
        set_up(bar, 0, 1000, 0);
        image = bar.render_image(size);
        QVERIFY(count_in(image, left, BAR) > 0);
        QVERIFY(count_in(image, right, BAR) > 0);

        // 500 of 1000 on 240 pixels fills exactly 120, so the edge of the fill is the boundary
        // between the two rectangles.
        set_up(bar, 0, 1000, 500);
        image = bar.render_image(size);
        QVERIFY(count_in(image, left, BACKGROUND) > 0);   // caption on the filled half
        QVERIFY(count_in(image, right, BAR) > 0);          // caption on the empty half

        // With a text colour set, the glyphs on the empty half change from the bar colour to that
        // colour, and the filled half is untouched.
        bar.setTextColour(TEXT);
        image = bar.render_image(size);
        QVERIFY(count_in(image, right, TEXT) > 0);
        QCOMPARE(count_in(image, left, TEXT), 0);  // the text colour is only for the empty part
        QCOMPARE(count_in(image, right, BAR), 0);
    }

    void no_caption_when_text_is_off() {
        TextProgressBar bar;
        set_up(bar, 0, 1000, 0);
        bar.setText("MMMM");
        bar.setShowText(false);
        const QImage image = bar.render_image(QSize(200, 20));
        // At position 0 with the caption off, all 200 * 20 = 4000 pixels are background, even
        // though a text is set.
        QCOMPARE(count_in(image, image.rect(), BACKGROUND), 200 * 20);
    }
};

// Hands the test object to its caller as an owned QObject.
std::unique_ptr<QObject> make_progress_bar_test() { return std::make_unique<ProgressBarTest>(); }

#include "test_progress_bar.moc"
