/*
 * Exercises the linked list's order, removal, copying and release of payloads. Payloads made by
 * the fixture write their id to a shared vector when destroyed, so a test can check which ones a
 * list released and in what order. A payload is released when the list owns its payloads and the
 * node was appended with tag 1; the tests vary these two conditions and then compare the vector.
 */
#include "model/LinkedList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A payload that reports its destruction, so a test sees which payloads a list released.
struct Payload {
    int id;
    // Has to outlive the payload. The fixture's vector does, because the lists are locals of the
    // test bodies and are gone before the fixture is.
    std::vector<int>* destroyed;
    ~Payload() { destroyed->push_back(id); }
};

class LinkedListTest : public ::testing::Test {
protected:
    Payload* Make(int id) { return new Payload{id, &destroyed}; }
    std::vector<int> destroyed;
};

std::vector<int> Ids(const LinkedList<Payload>& list)
{
    std::vector<int> ids;
    for (Payload* p : list)
        ids.push_back(p->id);
    return ids;
}

TEST_F(LinkedListTest, AppendKeepsTheOrderAndCounts)
{
    LinkedList<Payload> list;
    for (int id : {1, 2, 3})
        ASSERT_TRUE(list.Append(Make(id), 1));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
}

TEST_F(LinkedListTest, RemovingTheTailTheHeadAndTheLastNodeKeepsTheRestLinked)
{
    LinkedList<Payload> list;
    Payload* first = Make(1);
    Payload* middle = Make(2);
    Payload* last = Make(3);
    for (Payload* payload : {first, middle, last})
        list.Append(payload, 1);

    // Tail, head and only node are removed in turn, and the list must still be walkable after each
    // step and usable once empty. The release order 3, 1, 2 follows the calls, not the list order.
    list.Remove(last);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));
    list.Remove(first);
    EXPECT_EQ(Ids(list), (std::vector<int>{2}));
    list.Remove(middle);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(Ids(list).empty());
    EXPECT_EQ(destroyed, (std::vector<int>{3, 1, 2}));

    EXPECT_TRUE(list.Append(Make(4), 1)) << "an emptied list takes new nodes";
    EXPECT_EQ(Ids(list), (std::vector<int>{4}));
}

TEST_F(LinkedListTest, RemoveTakesOnlyTheOccurrenceNearestTheHead)
{
    LinkedList<Payload> list;
    // The unique_ptrs below own the payloads and each pointer sits in two nodes, so an owning list
    // would delete them more than once.
    list.DisownPayloads();
    auto shared = std::unique_ptr<Payload>(Make(7));
    auto other = std::unique_ptr<Payload>(Make(8));
    list.Append(other.get(), 1);
    list.Append(shared.get(), 1);
    list.Append(other.get(), 1);
    list.Append(shared.get(), 1);
    // The list is 8, 7, 8, 7; taking out the first 7 leaves 8, 8, 7.
    list.Remove(shared.get());
    EXPECT_EQ(Ids(list), (std::vector<int>{8, 8, 7}));
    list.Remove(nullptr);
    EXPECT_EQ(list.Count(), 3) << "a pointer no node holds removes nothing";
    EXPECT_TRUE(destroyed.empty());
}

TEST_F(LinkedListTest, ReleaseRuleNeedsOwnershipAndTagOne)
{
    Payload* keptByTag = Make(2);
    {
        LinkedList<Payload> owning;
        owning.Append(Make(1), 1);
        owning.Append(keptByTag, 0);
        // A null payload with tag 1 meets the release rule as well; clearing it must add nothing
        // to destroyed.
        owning.Append(nullptr, 1);
        owning.Clear();
        EXPECT_EQ(destroyed, (std::vector<int>{1})) << "only the tag-1 payload may be released";
        EXPECT_TRUE(owning.OwnsPayloads()) << "Clear keeps the ownership flag";
    }
    Payload* keptByList = Make(3);
    {
        LinkedList<Payload> disowned;
        disowned.DisownPayloads();
        disowned.Append(keptByList, 1);
    }
    EXPECT_EQ(destroyed, (std::vector<int>{1})) << "a list that does not own payloads releases none";
    // Neither list released these two, so the test still has to delete them.
    delete keptByTag;
    delete keptByList;
}

TEST_F(LinkedListTest, CopyFromSharesPayloadsAndOwnershipDecidesWhoDestroysThem)
{
    auto source = std::make_unique<LinkedList<Payload>>();
    // Only one of two lists sharing payloads may own them, or both would release the same objects.
    // The source gives up ownership, so the copy releases 1 and 2 when it is cleared.
    source->DisownPayloads();
    source->Append(Make(1), 1);
    source->Append(Make(2), 1);
    LinkedList<Payload> copy;
    copy.Append(Make(9), 1);
    copy.CopyFrom(*source);
    EXPECT_EQ(destroyed, (std::vector<int>{9})) << "CopyFrom clears the old nodes first";
    EXPECT_EQ(Ids(copy), (std::vector<int>{1, 2}));
    EXPECT_EQ(*copy.begin(), *source->begin()) << "payloads are shared, not duplicated";

    source.reset();
    EXPECT_EQ(destroyed, (std::vector<int>{9})) << "destroying the non-owning source keeps the payloads";
    copy.Clear();
    EXPECT_EQ(destroyed, (std::vector<int>{9, 1, 2}));

    LinkedList<Payload> empty;
    copy.Append(Make(5), 1);
    copy.CopyFrom(empty);
    EXPECT_EQ(copy.Count(), 0);
}

TEST_F(LinkedListTest, ReleaseFunctionGivenAtConstructionIsUsed)
{
    // Static, so the lambda can count without a capture; it is set to 0 again so that a repeated
    // run in the same process starts afresh.
    static int released = 0;
    released = 0;
    {
        LinkedList<int> list([](int*) { ++released; });
        int a = 0;
        int b = 0;
        list.Append(&a, 1);
        list.Append(&b, 1);
        list.Remove(&a);
        EXPECT_EQ(released, 1);
    }
    // Remove released a, and the list's destructor released b at the end of the block. Both are
    // stack variables, so they may only go through the function given.
    EXPECT_EQ(released, 2);
}

}  // namespace
