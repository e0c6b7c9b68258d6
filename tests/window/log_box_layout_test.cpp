#include "window/log_box_layout.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <vector>

#include "tests/support/qt_text.h"
#include "window/fonts.h"

namespace kelvane {
namespace {

using test::u;

// A box set up as the window's page boxes are, at the log box's size.
void setUpBox(QPlainTextEdit& box) {
    box.setReadOnly(true);
    box.setFocusPolicy(Qt::NoFocus);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box.setFont(designFont(DesignFont::kSong));
    box.resize(169, 231);
}

// A log of `lines` lines with short, wrapping and unbreakable lines and lines of every length
// around the box's width, then the summary.
QString logText(int lines) {
    const QStringList kinds{
        u("-> HUmar(VIRIDIA)"),
        u("   小HP回复液×100"),
        u("=> Varuna ②(海蛇)(女神)"),
        u("-> FOnewearl(YELLOWBOZE) FOnewearl(YELLOWBOZE) FOnewearl(YELLOWBOZE) FOnewearl"),
        u("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ"),
        QString(),
        // Words longer than many lines: alone, after and between short words and spaces, of
        // digits, signs that do not break and characters the box's face may not hold.
        QString(700, QLatin1Char('x')),
        u("-> ") + QString(300, QLatin1Char('7')) + u(" ") + QString(520, QLatin1Char('y')) +
            u(" 海豚 ") + QString(400, QChar(0x2026)),
        u("小") + QString(450, QChar(0xFFFD)) + u("(海蛇)") + QString(300, QLatin1Char('m')),
    };
    QStringList text;
    for (int line = 0; line < lines; ++line) {
        if (line % 2 == 0) {
            text << kinds[(line / 2) % kinds.size()];
        } else {
            text << QString(line % 37, QLatin1Char('m')) + QString(line % 23, QLatin1Char('i'));
        }
    }
    text << u("------------------------") << u("123 小时 59 分 50 秒") << u("4321 美塞塔");
    return text.join(QLatin1Char('\n'));
}

void replaceFromBlock(QPlainTextEdit& box, int block, const QString& text) {
    QTextCursor cursor(box.document());
    cursor.setPosition(box.document()->findBlockByNumber(block).position());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

void insertAtEndOfBlock(QPlainTextEdit& box, int block, const QString& text) {
    QTextCursor cursor(box.document()->findBlockByNumber(block));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(text);
}

// What the box's window shows: what was painted into it, not a fresh rendering, so that a change
// the layout failed to repaint shows as a difference.
QImage onScreen(QPlainTextEdit& box) {
    return box.screen()->grabWindow(box.winId()).toImage();
}

struct Edit {
    const char* name;
    std::function<void(QPlainTextEdit&)> apply;
};

// The plain-text layout is the reference: every edit the log box sees, applied to a box with each
// layout, must leave both boxes drawing the same pixels with the same scroll range.
TEST(LogBoxLayoutTest, DrawsWhatThePlainTextLayoutDrawsThroughEveryKindOfEdit) {
    const std::vector<Edit> edits{
        {"the first fill", [](QPlainTextEdit& box) { replaceFromBlock(box, 0, logText(300)); }},
        {"a line added before the summary",
         [](QPlainTextEdit& box) {
             const int last = box.document()->blockCount() - 4;
             replaceFromBlock(box, last, logText(301).section(QLatin1Char('\n'), 300));
         }},
        {"a PB added to the last line (one block)",
         [](QPlainTextEdit& box) {
             insertAtEndOfBlock(box, box.document()->blockCount() - 4, u("(神像)"));
         }},
        {"the last line grows until it wraps (one block, taller)",
         [](QPlainTextEdit& box) {
             insertAtEndOfBlock(box, box.document()->blockCount() - 4,
                                u(" 海豚 海豚 海豚 海豚 海豚 海豚 海豚 海豚 海豚 海豚"));
         }},
        {"the time line gets narrower",
         [](QPlainTextEdit& box) {
             replaceFromBlock(box, box.document()->blockCount() - 2,
                              u("0 小时 0 分 0 秒\n0 美塞塔"));
         }},
        {"undo cuts the log back",
         [](QPlainTextEdit& box) { replaceFromBlock(box, 120, u("--\n1")); }},
        {"a plan of a few lines replaces everything",
         [](QPlainTextEdit& box) { replaceFromBlock(box, 0, logText(3)); }},
        {"an empty box", [](QPlainTextEdit& box) { replaceFromBlock(box, 0, QString()); }},
        {"a long plan again", [](QPlainTextEdit& box) { replaceFromBlock(box, 0, logText(500)); }},
    };

    QPlainTextEdit plain;
    QPlainTextEdit logBox;
    setUpBox(plain);
    setUpBox(logBox);
    useLogBoxLayout(logBox);
    ASSERT_NE(dynamic_cast<LogBoxLayout*>(logBox.document()->documentLayout()), nullptr);
    plain.show();
    logBox.show();

    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        for (QPlainTextEdit* box : {&plain, &logBox}) {
            edit.apply(*box);
            box->moveCursor(QTextCursor::End);
            box->ensureCursorVisible();
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(logBox.toPlainText(), plain.toPlainText());
        EXPECT_EQ(logBox.document()->lineCount(), plain.document()->lineCount());
        for (const int top : {-1, 0, plain.verticalScrollBar()->maximum() / 2}) {
            SCOPED_TRACE(top);
            if (top >= 0) {
                plain.verticalScrollBar()->setValue(top);
                logBox.verticalScrollBar()->setValue(top);
                QCoreApplication::processEvents();
            }
            EXPECT_EQ(logBox.verticalScrollBar()->maximum(), plain.verticalScrollBar()->maximum());
            EXPECT_EQ(logBox.verticalScrollBar()->value(), plain.verticalScrollBar()->value());
            EXPECT_TRUE(onScreen(logBox) == onScreen(plain));
        }
    }
}

}  // namespace
}  // namespace kelvane
