// The depth sort. Faces go into a search tree under their depth keys, and an in-order walk gives
// them back from far to near. Of equal keys the face inserted first comes last, and ends on top.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/numbers.h"

namespace dulm {

// A link is a node's number. Node 0 is the root, so a link of 0 leads nowhere.
struct FaceNode {
    Int16 key = 0;
    Word greater = 0;
    Word lessOrEqual = 0;
    Word face = 0;
};

constexpr int recentKeys = 4096;

struct FaceTree {
    std::vector<FaceNode> nodeBuffer;
    std::array<Word, recentKeys> recentNodes{};  // by key; only hints, which may be stale
    std::vector<Word> walkStack;  // the tree can be one chain, as deep as there are faces
    std::vector<FaceNode> sortedNodes;
};

// Takes all the memory that so many faces can need, so that no frame allocates.
FaceTree AllocFaceTree(int maxFaces);

void ResetFaceTree(FaceTree& tree);
void InsertFaceNode(FaceTree& tree, Word face, Int16 key);

// Fills `sortedNodes` and returns it.
std::span<const FaceNode> WalkFaceTree(FaceTree& tree);

}  // namespace dulm
