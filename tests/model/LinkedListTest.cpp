#include "model/LinkedList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A payload that reports its destruction, so a test sees which payloads a list released.
struct Payload {
    int id;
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

TEST_F(LinkedListTest, AppendKeepsCursorOnFirstNode)
{
    LinkedList<Payload> list;
    for (int id : {1, 2, 3})
        ASSERT_TRUE(list.Append(Make(id), 1));
    EXPECT_EQ(list.Count(), 3);
    ASSERT_NE(list.Current(), nullptr);
    EXPECT_EQ(list.Current()->id, 1) << "have the cursor elsewhere, want it on the first payload";
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
}

TEST_F(LinkedListTest, CursorWalkVisitsEveryNodeAndRunsOffTheEnd)
{
    LinkedList<Payload> list;
    for (int id : {1, 2, 3})
        list.Append(Make(id), 1);
    std::vector<int> seen;
    list.First();
    while (!list.AtEnd()) {
        seen.push_back(list.Current()->id);
        list.Next();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.Current(), nullptr);
    list.Next();
    EXPECT_TRUE(list.AtEnd());
    list.Last();
    EXPECT_EQ(list.Current()->id, 3);
}

TEST_F(LinkedListTest, RemoveCurrentMovesCursorToNeighbour)
{
    LinkedList<Payload> list;
    for (int id : {1, 2, 3})
        list.Append(Make(id), 1);

    list.Last();
    list.RemoveCurrent();
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));
    EXPECT_EQ(list.Current()->id, 2) << "after removing the tail the cursor is on the new tail";

    list.First();
    list.RemoveCurrent();
    EXPECT_EQ(Ids(list), (std::vector<int>{2}));
    EXPECT_EQ(list.Current()->id, 2) << "after removing the head the cursor is on the new head";

    list.RemoveCurrent();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.AtEnd());
    EXPECT_EQ(destroyed, (std::vector<int>{3, 1, 2}));

    list.First();
    list.Last();
    list.RemoveCurrent();   // safe on an empty list
    EXPECT_EQ(list.Current(), nullptr);
    EXPECT_TRUE(list.Append(Make(4), 1)) << "an emptied list takes new nodes";
    EXPECT_EQ(list.Current()->id, 4);
}

TEST_F(LinkedListTest, GoToCountsFromOneAndRefusesBeyondTheEnd)
{
    LinkedList<Payload> list;
    EXPECT_EQ(list.GoTo(1), nullptr) << "empty list";
    for (int id : {1, 2, 3})
        list.Append(Make(id), 1);
    EXPECT_EQ(list.GoTo(0)->id, 1);
    EXPECT_EQ(list.GoTo(-3)->id, 1);
    EXPECT_EQ(list.GoTo(3)->id, 3);
    list.GoTo(2);
    EXPECT_EQ(list.GoTo(4), nullptr);
    EXPECT_EQ(list.Current()->id, 2) << "GoTo beyond the count must leave the cursor alone";
}

TEST_F(LinkedListTest, RemoveTakesOnlyTheOccurrenceNearestTheHead)
{
    LinkedList<Payload> list;
    list.DisownPayloads();
    auto shared = std::unique_ptr<Payload>(Make(7));
    auto other = std::unique_ptr<Payload>(Make(8));
    list.Append(other.get(), 1);
    list.Append(shared.get(), 1);
    list.Append(other.get(), 1);
    list.Append(shared.get(), 1);
    list.Remove(shared.get());
    EXPECT_EQ(Ids(list), (std::vector<int>{8, 8, 7}));
    EXPECT_EQ(list.Current()->id, 8) << "the cursor moves to the removed node's previous node";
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
    delete keptByTag;
    delete keptByList;
}

TEST_F(LinkedListTest, CopyFromSharesPayloadsAndOwnershipDecidesWhoDestroysThem)
{
    auto source = std::make_unique<LinkedList<Payload>>();
    source->DisownPayloads();
    source->Append(Make(1), 1);
    source->Append(Make(2), 1);
    LinkedList<Payload> copy;
    copy.Append(Make(9), 1);
    copy.CopyFrom(*source);
    EXPECT_EQ(destroyed, (std::vector<int>{9})) << "CopyFrom clears the old nodes first";
    EXPECT_EQ(Ids(copy), (std::vector<int>{1, 2}));
    EXPECT_EQ(copy.Current()->id, 1);
    EXPECT_EQ(copy.CurrentTag(), 1);
    source->First();
    EXPECT_EQ(copy.Current(), source->Current()) << "payloads are shared, not duplicated";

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
    static int released = 0;
    released = 0;
    {
        LinkedList<int> list([](int*) { ++released; });
        int a = 0;
        int b = 0;
        list.Append(&a, 1);
        list.Append(&b, 1);
        list.First();
        list.RemoveCurrent();
        EXPECT_EQ(released, 1);
    }
    EXPECT_EQ(released, 2);
}

}  // namespace
