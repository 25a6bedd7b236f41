#include "engine/face_tree.h"

#include <utility>

namespace dulm {

FaceTree AllocFaceTree(int maxFaces) {
    FaceTree tree;
    tree.nodeBuffer.reserve(maxFaces);
    tree.walkStack.reserve(maxFaces);
    tree.sortedNodes.reserve(maxFaces);
    return tree;
}

void ResetFaceTree(FaceTree& tree) {
    tree.nodeBuffer.clear();
}

void InsertFaceNode(FaceTree& tree, Word face, Int16 key) {
    const Word nodeNext = WrapWord(std::ssize(tree.nodeBuffer));
    tree.nodeBuffer.push_back({.key = key, .face = face});

    // Equal keys take the same way down, so the search can start at an earlier node with this key.
    Word current = std::exchange(tree.recentNodes[Modulo(key, recentKeys)], nodeNext);
    if (current >= nodeNext || tree.nodeBuffer[current].key != key) current = 0;

    // The first face finds itself at the root, and "links" it with 0.
    Word* link = nullptr;
    do {
        FaceNode& node = tree.nodeBuffer[current];
        link = key > node.key ? &node.greater : &node.lessOrEqual;
        current = *link;
    } while (current != 0);
    *link = nodeNext;
}

std::span<const FaceNode> WalkFaceTree(FaceTree& tree) {
    const auto descend = [&tree](Word node) {
        do {
            tree.walkStack.push_back(node);
            node = tree.nodeBuffer[node].lessOrEqual;
        } while (node != 0);
    };
    tree.sortedNodes.clear();
    if (!tree.nodeBuffer.empty()) descend(0);
    while (!tree.walkStack.empty()) {
        const FaceNode& node = tree.nodeBuffer[tree.walkStack.back()];
        tree.walkStack.pop_back();
        tree.sortedNodes.push_back(node);
        if (node.greater != 0) descend(node.greater);
    }
    return tree.sortedNodes;
}

}  // namespace dulm
