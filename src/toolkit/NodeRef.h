#pragma once

#include <concepts>
#include <memory>

namespace rollgrave::toolkit {

/// A parameter that takes a node by reference or by any kind of pointer, null included. It does not own the node.
template <class Node>
class NodeRef {
public:
    NodeRef(Node& node) : node_(&node) {}
    NodeRef(Node* node) : node_(node) {}
    NodeRef(std::nullptr_t) {}
    template <std::derived_from<Node> Derived>
    NodeRef(const std::shared_ptr<Derived>& node) : node_(node.get()) {}

    explicit operator bool() const { return node_ != nullptr; }
    Node* operator->() const { return node_; }
    Node& operator*() const { return *node_; }

private:
    Node* node_ = nullptr;
};

} // namespace rollgrave::toolkit
