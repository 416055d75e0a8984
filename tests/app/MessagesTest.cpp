/*
 * Checks the two ways a message reaches a QObject: PostMessage queues it, while SendMessage
 * delivers it at once and returns the result the handler set. Receiver logs type and lParam in
 * order of arrival, which shows the difference.
 */
#include <QCoreApplication>
#include <QObject>
#include <gtest/gtest.h>

#include "app/Messages.h"

namespace {

// Records the messages it gets and answers a sent one with its lParam doubled.
class Receiver : public QObject {
public:
    QList<std::pair<int, LParam>> seen;

    bool event(QEvent* event) override {
        // Other Qt events arrive here too; the cast fails for them and they go on to QObject.
        if (auto* message = dynamic_cast<WindowMessage*>(event)) {
            seen.append({int(message->type()), message->lParam()});
            message->setResult(message->lParam() * 2);
            return true;
        }
        return QObject::event(event);
    }
};

}  // namespace

TEST(Messages, PostedMessageArrivesLaterAndSentMessageAtOnceWithItsAnswer) {
    Receiver receiver;
    PostMessage(&receiver, UM_CHILDCLOSED, 0, 5);
    EXPECT_TRUE(receiver.seen.isEmpty()) << "a posted message must wait for the event loop";
    EXPECT_EQ(SendMessage(&receiver, UM_LINKTEXTWINDOW, 0, 21), 42);
    ASSERT_EQ(receiver.seen.size(), 1);
    // The sent message comes first in the log although it was issued second.
    EXPECT_EQ(receiver.seen[0].first, 1551);

    QCoreApplication::sendPostedEvents(&receiver);
    ASSERT_EQ(receiver.seen.size(), 2);
    EXPECT_EQ(receiver.seen[1].first, 1543);
    EXPECT_EQ(receiver.seen[1].second, 5);
}

TEST(Messages, NullTargetIsIgnoredAndWordsPackLowThenHigh) {
    PostMessage(nullptr, UM_CHILDCREATED);
    EXPECT_EQ(SendMessage(nullptr, UM_SENDMAPTOTEXT), 0);
    const WParam w = MakeWParam(1554, 2);
    // The high word counts in steps of 65536, so 1554 and 2 pack to 132626.
    EXPECT_EQ(w, WParam(1554 + 2 * 65536));
    EXPECT_EQ(LowWord(w), 1554u);
    EXPECT_EQ(HighWord(w), 2u);
}
