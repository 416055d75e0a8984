#pragma once
// The program's one general-purpose container: a doubly linked list of payload pointers, walked
// with range-for. Payloads are not copied; whether the list destroys them is decided per node:
//
//   Payload release rule: a node freed by Remove, Clear or destruction destroys its payload too
//   exactly when the payload is not null, the list owns its payloads and the node's tag is 1.
//   Nodes added with tag 0 never destroy their payload.
//
// How a payload is destroyed is fixed at construction (delete by default).

#include <cstdint>
#include <new>
#include <utility>

template <typename T>
class LinkedList {
    struct Node;

public:
    using ReleaseFunction = void (*)(T*);

    explicit LinkedList(ReleaseFunction release = &DeletePayload) : release_(release) {}
    ~LinkedList() { Clear(); }

    LinkedList(const LinkedList&) = delete;  // payloads would be shared: use CopyFrom
    LinkedList& operator=(const LinkedList&) = delete;
    LinkedList(LinkedList&& other) noexcept { TakeFrom(other); }
    LinkedList& operator=(LinkedList&& other) noexcept
    {
        if (this != &other) {
            Clear();
            TakeFrom(other);
        }
        return *this;
    }

    // There is no way back: an owner that hands its payloads on calls this once, right after creation.
    void DisownPayloads() { ownsPayloads_ = false; }
    bool OwnsPayloads() const { return ownsPayloads_; }

    // Adds a node at the tail. False when the node cannot be allocated; the list is then unchanged
    // and the caller still holds the payload.
    bool Append(T* data, int16_t tag)
    {
        Node* node = new (std::nothrow) Node{data, tag, nullptr, tail_};
        if (node == nullptr)
            return false;
        if (tail_ == nullptr)
            head_ = node;
        else
            tail_->next = node;
        tail_ = node;
        ++count_;
        return true;
    }

    int32_t Count() const { return count_; }

    // Removes the node nearest the head whose payload is data; nothing when no node holds it.
    void Remove(const T* data)
    {
        for (Node* node = head_; node != nullptr; node = node->next) {
            if (node->data == data) {
                Unlink(node);
                return;
            }
        }
    }

    // Frees every node; payload ownership stays as it was.
    void Clear()
    {
        Node* node = head_;
        ResetToEmpty();
        while (node != nullptr) {
            Node* next = node->next;
            Free(node);
            node = next;
        }
    }

    // Clears this list, then appends every node of source with the same payload pointer and tag:
    // payloads are shared, not duplicated. Nodes that cannot be allocated are left out.
    void CopyFrom(const LinkedList& source)
    {
        if (&source == this)
            return;
        Clear();
        for (const Node* node = source.head_; node != nullptr; node = node->next)
            Append(node->data, node->tag);
    }

    // Read-only walk over the payloads.
    class ConstIterator {
    public:
        T* operator*() const { return node_->data; }
        ConstIterator& operator++()
        {
            node_ = node_->next;
            return *this;
        }
        bool operator==(const ConstIterator&) const = default;

    private:
        friend class LinkedList;
        explicit ConstIterator(const Node* node) : node_(node) {}
        const Node* node_;
    };
    ConstIterator begin() const { return ConstIterator(head_); }
    ConstIterator end() const { return ConstIterator(nullptr); }

private:
    struct Node {
        T* data;
        int16_t tag;
        Node* next;
        Node* prev;
    };

    static void DeletePayload(T* payload) { delete payload; }

    void Unlink(Node* node)
    {
        if (node->prev != nullptr)
            node->prev->next = node->next;
        else
            head_ = node->next;
        if (node->next != nullptr)
            node->next->prev = node->prev;
        else
            tail_ = node->prev;
        --count_;
        Free(node);
    }

    void Free(Node* node)
    {
        if (node->data != nullptr && ownsPayloads_ && node->tag == 1 && release_ != nullptr)
            release_(node->data);
        delete node;
    }

    void ResetToEmpty()
    {
        head_ = nullptr;
        tail_ = nullptr;
        count_ = 0;
    }

    void TakeFrom(LinkedList& other)
    {
        head_ = std::exchange(other.head_, nullptr);
        tail_ = std::exchange(other.tail_, nullptr);
        count_ = std::exchange(other.count_, 0);
        ownsPayloads_ = other.ownsPayloads_;
        release_ = other.release_;
    }

    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    int32_t count_ = 0;
    bool ownsPayloads_ = true;
    ReleaseFunction release_ = &DeletePayload;
};
