#pragma once

#include <QString>

class IOxBrickUser;

namespace oxtest {

// The bricks of `user` in id order, one line each ("<id> <preferred name>",
// an image brick with its type), and under each brick its linked inputs
// ("<arg> <- <id> <arg>", marked "one-sided" when the output does not know
// the link) and its hidden property parameters ("hidden <arg>").
QString networkListing(const IOxBrickUser& user);

} // namespace oxtest
