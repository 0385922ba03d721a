#pragma once

#include "packer/art/language/Statement.h"
#include "packer/art/language/Variables.h"

#include <deque>

namespace rollgrave::packer {

/// Turns art sources into plain statements by working out templates, loops, conditions and variables.
class Expander {
public:
    /// Every file must be added before any is expanded, since each may use the templates of all the others.
    void addFile(std::vector<Line> outline);

    /// The top-level statements of all files, in order.
    std::vector<Statement> expand() const;

private:
    struct Context {
        Variables variables;
        const Line* call = nullptr;                   ///< The outermost template call under way.
        const std::vector<Statement>* body = nullptr; ///< What "..." stands for.
        int depth = 0;
    };

    void expandBlock(const std::vector<Line>& lines, Context context, std::vector<Statement>& out) const;
    void expandLoop(const Line& line, const Statement& loop, Context context, std::vector<Statement>& out) const;
    void expandStatement(const Line& line, Statement statement, const Context& context,
                         std::vector<Statement>& out) const;
    void expandCall(const Line& definition, Statement& call, const Context& context) const;

    std::deque<std::vector<Line>> files_;
    Names<const Line*> templates_; ///< Null for a picture, which hides a more distant template of its name.
    Names<std::string> constants_;
};

} // namespace rollgrave::packer
