/*
 * Builds a palette by sorting pixels into a tree that branches on one bit each of red, green and
 * blue per level. BuildOctreePalette turns the channel masks into shifts, feeds the pixels to Add,
 * then asks Palette for the result. Add folds branches together as soon as there are more leaves
 * than colours allowed, so the tree stays small while the bitmap is read. MakeNode and Reduce
 * share the leaf count and the per-level lists of inner nodes, which must stay in step with the
 * tree.
 */
#include "image/OctreePalette.h"

#include <array>
#include <bit>
#include <cstdint>

#include "image/OctreeNode.h"
#include "platform/Bitmap.h"

namespace {

constexpr int kMaxTreeDepth = 8;

// How a bit-field mask turns into an 8-bit component.
struct MaskShift {
    uint32_t mask = 0;
    int right = 0;  // position of the lowest set bit
    int left = 0;   // 8 minus the number of set bits; negative for masks wider than 8 bits
};

MaskShift ShiftFor(uint32_t mask, bool scaleUp)
{
    MaskShift shift;
    shift.mask = mask;
    // An absent channel keeps both shifts at 0, and Component then yields 0 for it.
    if (mask == 0)
        return shift;
    shift.right = std::countr_zero(mask);
    // The bit count serves as the field's width, which holds for a mask whose set bits are
    // contiguous. A 16-bit green mask of 0x07E0 gives right 5, bits 6 and left 2, so a full field
    // of 63 becomes 252.
    int bits = std::popcount(mask);
    // 32-bit masks are taken as they come, narrow ones unscaled; a mask wider than 8 bits
    // keeps its top 8 bits at every depth, so that no component wraps round.
    shift.left = scaleUp || bits > 8 ? 8 - bits : 0;
    return shift;
}

uint8_t Component(uint32_t pixel, const MaskShift& s)
{
    uint32_t value = (pixel & s.mask) >> s.right;
    // Shifting by a negative count is undefined, so wide masks go right instead: a 10-bit 1023
    // with left -2 becomes 255.
    value = s.left >= 0 ? value << s.left : value >> -s.left;
    return static_cast<uint8_t>(value);
}

class Octree {
public:
    Octree(int maxColors, int depth) : maxColors_(maxColors), depth_(depth) {}
    ~Octree() { Free(root_); }
    Octree(const Octree&) = delete;
    Octree& operator=(const Octree&) = delete;

    void Add(uint8_t r, uint8_t g, uint8_t b)
    {
        // The slot is the pointer that leads to the node, so a missing root and a missing child
        // are created the same way.
        OctreeNode** slot = &root_;
        for (int level = 0;; ++level) {
            if (*slot == nullptr)
                *slot = MakeNode(level);
            OctreeNode* node = *slot;
            // A leaf may sit above the full depth once Reduce has folded a branch; later colours
            // under it stop here and join its sums.
            if (node->leaf) {
                ++node->pixelCount;
                node->redSum += r;
                node->greenSum += g;
                node->blueSum += b;
                break;
            }
            // Level 0 looks at the top bits. For 200, 100, 50 the index is 4 at level 0 and 6 at
            // level 1. Nodes at depth_ are leaves, so k never drops below 0.
            int k = 7 - level;
            int index = ((r >> k) & 1) * 4 + ((g >> k) & 1) * 2 + ((b >> k) & 1);
            slot = &node->children[index];
        }
        // Folding waits until the pixel is counted, since it may free the leaf just used. It
        // repeats because folding a node with a single child removes no leaf.
        while (leafCount_ > maxColors_ && Reduce()) {
        }
    }

    std::optional<LogicalPalette> Palette() const
    {
        if (leafCount_ > maxColors_)
            return std::nullopt;
        LogicalPalette palette;
        Collect(root_, palette);
        return palette;
    }

private:
    OctreeNode* MakeNode(int level)
    {
        auto* node = new OctreeNode;
        if (level == depth_) {
            node->leaf = true;
            ++leafCount_;
        } else {
            // Inner nodes go to the head of their level's list, which is where Reduce takes them
            // from.
            node->next = reducible_[level];
            reducible_[level] = node;
        }
        return node;
    }

    // Folds the most recently made branch of the deepest level that has one into a leaf.
    bool Reduce()
    {
        int level = depth_ - 1;
        // With no inner node left on deeper levels, the children of the node found are all leaves,
        // so their sums are complete and freeing them leaves no list entry dangling.
        while (level > 0 && reducible_[level] == nullptr)
            --level;
        OctreeNode* node = reducible_[level];
        if (node == nullptr)
            return false;
        reducible_[level] = node->next;
        node->next = nullptr;
        int children = 0;
        for (OctreeNode*& child : node->children) {
            if (child == nullptr)
                continue;
            node->pixelCount += child->pixelCount;
            node->redSum += child->redSum;
            node->greenSum += child->greenSum;
            node->blueSum += child->blueSum;
            Free(child);
            child = nullptr;
            ++children;
        }
        node->leaf = true;
        // The children go and one leaf takes their place: folding three lowers the count by two.
        leafCount_ -= children - 1;
        return true;
    }

    static void Collect(const OctreeNode* node, LogicalPalette& palette)
    {
        if (node == nullptr)
            return;
        if (node->leaf) {
            // The entry is the mean colour, rounded down; the floor of 1 guards the division.
            uint32_t n = node->pixelCount > 0 ? node->pixelCount : 1;
            palette.entries.push_back(PaletteEntry{static_cast<uint8_t>(node->redSum / n),
                                                   static_cast<uint8_t>(node->greenSum / n),
                                                   static_cast<uint8_t>(node->blueSum / n), 0});
            return;
        }
        for (const OctreeNode* child : node->children)
            Collect(child, palette);
    }

    static void Free(OctreeNode* node)
    {
        if (node == nullptr)
            return;
        for (OctreeNode* child : node->children)
            Free(child);
        delete node;
    }

    int maxColors_;
    int depth_;
    int leafCount_ = 0;
    OctreeNode* root_ = nullptr;
    std::array<OctreeNode*, kMaxTreeDepth + 1> reducible_{};
};

}  // namespace

std::optional<LogicalPalette> BuildOctreePalette(const Bitmap& bitmap, int maxColors, int depth)
{
    const int bits = bitmap.Depth();
    if (depth < 1 || depth > kMaxTreeDepth || (bits != 16 && bits != 24 && bits != 32))
        return std::nullopt;
    const BitFields masks = bitmap.Masks();
    const bool scaleUp = bits == 16;
    const MaskShift red = ShiftFor(masks.red, scaleUp);
    const MaskShift green = ShiftFor(masks.green, scaleUp);
    const MaskShift blue = ShiftFor(masks.blue, scaleUp);

    // Which branches are folded depends on the order nodes were made, so another pixel order can
    // give another palette.
    Octree tree(maxColors, depth);
    // In the order a bottom-up bitmap stores its rows: the bottom row first.
    for (int32_t y = bitmap.Height() - 1; y >= 0; --y) {
        const uint8_t* p = bitmap.Row(y);
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            if (bits == 24) {
                // Pixels of 24 bits are stored blue first and need no masks.
                tree.Add(p[2], p[1], p[0]);
                p += 3;
                continue;
            }
            // Bytes are joined lowest first. The fourth is widened to unsigned before its shift,
            // which would otherwise reach the sign bit of an int.
            uint32_t pixel = bits == 16 ? static_cast<uint32_t>(p[0] | p[1] << 8)
                                        : static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16) |
                                              static_cast<uint32_t>(p[3]) << 24;
            p += bits / 8;
            tree.Add(Component(pixel, red), Component(pixel, green), Component(pixel, blue));
        }
    }
    return tree.Palette();
}
