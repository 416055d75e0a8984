#pragma once
// The common base of every record in a GifFile's block list, so that one owning list can hold
// extensions and images alike.

class GifBlock {
public:
    virtual ~GifBlock() = default;
};
