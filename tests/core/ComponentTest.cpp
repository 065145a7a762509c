#include <gtest/gtest.h>

#include "host/core/Classes.h"

using namespace tamarin;

TEST(Component, OwnerFreesOwned) {
    auto* root = new TComponent(nullptr);
    auto* a = new TComponent(root);
    a->SetName("A");
    EXPECT_EQ(root->ComponentCount(), 1);
    EXPECT_EQ(root->FindComponent("a"), a);
    delete root;
}
