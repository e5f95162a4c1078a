#pragma once

#include "support/Localization.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace pelidor::testing {

/// The item titled `title` in one of the bar's menus; null when there is none.
inline QAction* menuItem(const QMenuBar& bar, const QString& title) {
    for (QAction* menu : bar.actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text() == title)
                return item;
    return nullptr;
}

/// Check for Updates is in the bar, disabled, its tooltip saying why.
inline void expectCheckForUpdatesDisabled(const QMenuBar& bar) {
    QAction* item = menuItem(bar, trText("check_for_updates_menu_item"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(item->toolTip(), trText("check_for_updates_unavailable_tooltip"));
}

} // namespace pelidor::testing
