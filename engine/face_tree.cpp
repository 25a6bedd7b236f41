#include "engine/face_tree.h"

#include <utility>

namespace dulm {

FaceTree AllocFaceTree(int maxFaces) {
    FaceTree tree;
    tree.nodeBuffer.reserve(maxFaces);
    tree.walkStack.reserve(maxFaces);
    tree.sortedFaces.reserve(maxFaces);
    return tree;
}

void ResetFaceTree(FaceTree& tree) {
    tree.nodeBuffer.clear();
}

void InsertFaceNode(FaceTree& tree, Word face, Int16 key) {
    const Word newNode = WrapWord(std::ssize(tree.nodeBuffer));
    tree.nodeBuffer.push_back({.key = key, .face = face});

    // Equal keys take the same way down, so the search can start at an earlier node with this key.
    Word next = std::exchange(tree.recentNodes[Modulo(key, recentKeys)], newNode);
    if (next >= newNode || tree.nodeBuffer[next].key != key) next = 0;

    // The first face finds itself at the root, and "links" it with 0.
    Word* link = nullptr;
    do {
        FaceNode& node = tree.nodeBuffer[next];
        link = key > node.key ? &node.greater : &node.lessOrEqual;
        next = *link;
    } while (next != 0);
    *link = newNode;
}

std::span<const Word> WalkFaceTree(FaceTree& tree) {
    const auto descend = [&tree](Word node) {
        do {
            tree.walkStack.push_back(node);
            node = tree.nodeBuffer[node].lessOrEqual;
        } while (node != 0);
    };
    tree.sortedFaces.clear();
    if (!tree.nodeBuffer.empty()) descend(0);
    while (!tree.walkStack.empty()) {
        const FaceNode& node = tree.nodeBuffer[tree.walkStack.back()];
        tree.walkStack.pop_back();
        tree.sortedFaces.push_back(node.face);
        if (node.greater != 0) descend(node.greater);
    }
    return tree.sortedFaces;
}

}  // namespace dulm
