<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>views</name>
    <message id="tags_tab_search_placeholder">
        <source>Search tags</source>
        <translation>Search tags</translation>
    </message>
    <message id="tags_tab_new_tag_placeholder">
        <source>New tag</source>
        <translation>New tag</translation>
    </message>
    <message id="frameworks_tab_search_placeholder">
        <source>Search frameworks</source>
        <translation>Search frameworks</translation>
    </message>
    <message id="frameworks_tab_new_framework_placeholder">
        <source>New framework</source>
        <translation>New framework</translation>
    </message>
    <message id="history_tab_clear_button">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="history_tab_undo_button">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="history_tab_redo_button">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="information_panel_new_tag_placeholder">
        <source>Add the selection to a tag</source>
        <translation>Add the selection to a tag</translation>
    </message>
    <message id="context_menu_add_tag">
        <source>Add to Tag</source>
        <translation>Add to Tag</translation>
    </message>
    <message id="context_menu_add_tag_and_hide">
        <source>Add to Tag and Hide</source>
        <translation>Add to Tag and Hide</translation>
    </message>
    <message id="context_menu_add_framework">
        <source>Move to Framework</source>
        <translation>Move to Framework</translation>
    </message>
    <message id="about_send_feedback_button">
        <source>Send Feedback…</source>
        <translation>Send Feedback…</translation>
    </message>
    <message id="about_acknowledgments_button">
        <source>Acknowledgments</source>
        <translation>Acknowledgments</translation>
    </message>
    <message id="about_privacy_policy_button">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="analysis_error_cancel_button">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="analysis_error_continue_button">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="analysis_error_send_feedback_button">
        <source>Send Feedback…</source>
        <translation>Send Feedback…</translation>
    </message>
    <message id="feedback_no_mail_application">
        <source>No e-mail application is set up, so the feedback e-mail could not be opened.</source>
        <translation>No e-mail application is set up, so the feedback e-mail could not be opened.</translation>
    </message>
    <message id="crash_dialog_title">
        <source>Pelidor Quit Unexpectedly</source>
        <translation>Pelidor Quit Unexpectedly</translation>
    </message>
    <message id="crash_dialog_analysis_error_text">
        <source>Pelidor quit unexpectedly while analysing the file %1 at line %2. You can send us feedback by e-mail.</source>
        <translation>Pelidor quit unexpectedly while analysing the file %1 at line %2. You can send us feedback by e-mail.</translation>
    </message>
    <message id="crash_dialog_analysis_mail_text">
        <source>Pelidor quit unexpectedly while analysing the file %1 at line %2.

What were you doing when it happened?
</source>
        <translation>Pelidor quit unexpectedly while analysing the file %1 at line %2.

What were you doing when it happened?
</translation>
    </message>
    <message id="crash_dialog_unknown_error_text">
        <source>Pelidor quit unexpectedly the last time it ran. You can send us feedback by e-mail.</source>
        <translation>Pelidor quit unexpectedly the last time it ran. You can send us feedback by e-mail.</translation>
    </message>
    <message id="crash_dialog_send_feedback_button">
        <source>Send Feedback</source>
        <translation>Send Feedback</translation>
    </message>
    <message id="crash_dialog_close_button">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="launcher_window_title">
        <source>Pelidor</source>
        <translation>Pelidor</translation>
    </message>
    <message id="launcher_subtitle">
        <source>The architecture of a Swift code base, as an interactive graph.</source>
        <translation>The architecture of a Swift code base, as an interactive graph.</translation>
    </message>
    <message id="launcher_file_menu">
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message id="launcher_help_menu">
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="launcher_new_button">
        <source>New…</source>
        <translation>New…</translation>
    </message>
    <message id="launcher_open_button">
        <source>Open…</source>
        <translation>Open…</translation>
    </message>
    <message id="launcher_open_recent_button">
        <source>Open Recent</source>
        <translation>Open Recent</translation>
    </message>
    <message id="launcher_about_button">
        <source>About Pelidor</source>
        <translation>About Pelidor</translation>
    </message>
    <message id="launcher_quit_button">
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message id="check_for_updates_menu_item">
        <source>Check for Updates…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message id="check_for_updates_unavailable_tooltip">
        <source>Updates come with your system's packages.</source>
        <translation>Updates come with your system's packages.</translation>
    </message>
    <message id="edge_options_all_title">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="edge_options_all_tooltip">
        <source>Show every dependency</source>
        <translation>Show every dependency</translation>
    </message>
    <message id="edge_options_connecting_title">
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message id="edge_options_connecting_tooltip">
        <source>Show only the dependencies between the selected nodes</source>
        <translation>Show only the dependencies between the selected nodes</translation>
    </message>
    <message id="edge_options_incoming_title">
        <source>Incoming</source>
        <translation>Incoming</translation>
    </message>
    <message id="edge_options_incoming_tooltip">
        <source>Show only the dependencies that lead into the selected nodes</source>
        <translation>Show only the dependencies that lead into the selected nodes</translation>
    </message>
    <message id="edge_options_outgoing_title">
        <source>Outgoing</source>
        <translation>Outgoing</translation>
    </message>
    <message id="edge_options_outgoing_tooltip">
        <source>Show only the dependencies that leave the selected nodes</source>
        <translation>Show only the dependencies that leave the selected nodes</translation>
    </message>
    <message id="loading_screen_analyzing_text">
        <source>Analysing the source files…</source>
        <translation>Analysing the source files…</translation>
    </message>
    <message id="loading_screen_visualizing_text">
        <source>Building the graph…</source>
        <translation>Building the graph…</translation>
    </message>
    <message id="loading_screen_positioning_text">
        <source>Calculating the positions…</source>
        <translation>Calculating the positions…</translation>
    </message>
    <message id="loading_screen_frameworks_text">
        <source>Detecting the frameworks…</source>
        <translation>Detecting the frameworks…</translation>
    </message>
    <message id="loading_screen_metrics_text">
        <source>Calculating the metrics…</source>
        <translation>Calculating the metrics…</translation>
    </message>
    <message id="selection_project_file_dialog_title">
        <source>Choose an Xcode project or workspace and one of its targets</source>
        <translation>Choose an Xcode project or workspace and one of its targets</translation>
    </message>
    <message id="selection_project_prompt_button_title">
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
</context>
<context>
    <name>metrics</name>
    <message id="metric_direct_subgroups_name">
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
    <message id="metric_direct_subgroups_description">
        <source>Groups directly inside this element</source>
        <translation>Groups directly inside this element</translation>
    </message>
    <message id="metric_total_subgroups_name">
        <source>All groups</source>
        <translation>All groups</translation>
    </message>
    <message id="metric_total_subgroups_description">
        <source>Groups anywhere inside this element</source>
        <translation>Groups anywhere inside this element</translation>
    </message>
    <message id="metric_direct_subfiles_name">
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message id="metric_direct_subfiles_description">
        <source>Source files directly inside this element</source>
        <translation>Source files directly inside this element</translation>
    </message>
    <message id="metric_total_subfiles_name">
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message id="metric_total_subfiles_description">
        <source>Source files anywhere inside this element</source>
        <translation>Source files anywhere inside this element</translation>
    </message>
    <message id="metric_direct_subentities_name">
        <source>Entities</source>
        <translation>Entities</translation>
    </message>
    <message id="metric_direct_subentities_description">
        <source>Entities directly inside this element, without those moved to a framework</source>
        <translation>Entities directly inside this element, without those moved to a framework</translation>
    </message>
    <message id="metric_total_subentities_name">
        <source>All entities</source>
        <translation>All entities</translation>
    </message>
    <message id="metric_total_subentities_description">
        <source>Entities anywhere inside this element, without those moved to a framework</source>
        <translation>Entities anywhere inside this element, without those moved to a framework</translation>
    </message>
    <message id="metric_project_max_total_subgroups_name">
        <source>Most groups</source>
        <translation>Most groups</translation>
    </message>
    <message id="metric_project_max_total_subgroups_description">
        <source>The most groups any element of the project holds</source>
        <translation>The most groups any element of the project holds</translation>
    </message>
    <message id="metric_project_max_total_subfiles_name">
        <source>Most files</source>
        <translation>Most files</translation>
    </message>
    <message id="metric_project_max_total_subfiles_description">
        <source>The most source files any element of the project holds</source>
        <translation>The most source files any element of the project holds</translation>
    </message>
    <message id="metric_project_max_total_subentities_name">
        <source>Most entities</source>
        <translation>Most entities</translation>
    </message>
    <message id="metric_project_max_total_subentities_description">
        <source>The most entities any element of the project holds</source>
        <translation>The most entities any element of the project holds</translation>
    </message>
    <message id="metric_content_chart_title">
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message id="metric_content_chart_label_groups">
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
    <message id="metric_content_chart_label_files">
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message id="metric_content_chart_label_entities">
        <source>Entities</source>
        <translation>Entities</translation>
    </message>
    <message id="metric_content_chart_legend_project">
        <source>Project maximum</source>
        <translation>Project maximum</translation>
    </message>
    <message id="metric_content_chart_legend_direct">
        <source>Directly contained</source>
        <translation>Directly contained</translation>
    </message>
    <message id="metric_content_chart_legend_total">
        <source>Contained in total</source>
        <translation>Contained in total</translation>
    </message>
    <message id="metric_incoming_edges_name">
        <source>Incoming dependencies</source>
        <translation>Incoming dependencies</translation>
    </message>
    <message id="metric_incoming_edges_description">
        <source>Elements that depend on this element</source>
        <translation>Elements that depend on this element</translation>
    </message>
    <message id="metric_outgoing_edges_name">
        <source>Outgoing dependencies</source>
        <translation>Outgoing dependencies</translation>
    </message>
    <message id="metric_outgoing_edges_description">
        <source>Elements this element depends on</source>
        <translation>Elements this element depends on</translation>
    </message>
    <message id="metric_project_max_incoming_edges_name">
        <source>Most incoming dependencies</source>
        <translation>Most incoming dependencies</translation>
    </message>
    <message id="metric_project_max_incoming_edges_description">
        <source>The most incoming dependencies of any element of the project</source>
        <translation>The most incoming dependencies of any element of the project</translation>
    </message>
    <message id="metric_project_max_outgoing_edges_name">
        <source>Most outgoing dependencies</source>
        <translation>Most outgoing dependencies</translation>
    </message>
    <message id="metric_project_max_outgoing_edges_description">
        <source>The most outgoing dependencies of any element of the project</source>
        <translation>The most outgoing dependencies of any element of the project</translation>
    </message>
    <message id="metric_dependsOn_name">
        <source>Depends on</source>
        <translation>Depends on</translation>
    </message>
    <message id="metric_dependsOn_description">
        <source>Entities this entity reaches through its dependencies, itself included</source>
        <translation>Entities this entity reaches through its dependencies, itself included</translation>
    </message>
    <message id="metric_ccd_name">
        <source>CCD</source>
        <translation>CCD</translation>
    </message>
    <message id="metric_ccd_description">
        <source>Cumulative component dependency: the sum of depends-on over every entity this entity reaches</source>
        <translation>Cumulative component dependency: the sum of depends-on over every entity this entity reaches</translation>
    </message>
    <message id="metric_acd_name">
        <source>ACD</source>
        <translation>ACD</translation>
    </message>
    <message id="metric_acd_description">
        <source>Average component dependency: CCD divided by depends-on</source>
        <translation>Average component dependency: CCD divided by depends-on</translation>
    </message>
    <message id="metric_project_max_dependsOn_name">
        <source>Most depends on</source>
        <translation>Most depends on</translation>
    </message>
    <message id="metric_project_max_dependsOn_description">
        <source>The largest depends-on of any entity of the project</source>
        <translation>The largest depends-on of any entity of the project</translation>
    </message>
    <message id="metric_project_max_ccd_name">
        <source>Highest CCD</source>
        <translation>Highest CCD</translation>
    </message>
    <message id="metric_project_max_ccd_description">
        <source>The highest cumulative component dependency of any entity of the project</source>
        <translation>The highest cumulative component dependency of any entity of the project</translation>
    </message>
    <message id="metric_project_max_acd_name">
        <source>Highest ACD</source>
        <translation>Highest ACD</translation>
    </message>
    <message id="metric_project_max_acd_description">
        <source>The highest average component dependency of any entity of the project</source>
        <translation>The highest average component dependency of any entity of the project</translation>
    </message>
</context>
<context>
    <name>annotations</name>
    <message id="history_tab_cell_moved_type">
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message id="history_tab_cell_opened_type">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="history_tab_cell_closed_type">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="history_tab_cell_selected_type">
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message id="history_tab_cell_tag_type">
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message id="history_tab_cell_framework_type">
        <source>Framework</source>
        <translation>Framework</translation>
    </message>
    <message id="history_tab_cell_conjunction">
        <source>and</source>
        <translation>and</translation>
    </message>
    <message id="history_tab_cell_moved_single_title">
        <source>Moved %1</source>
        <translation>Moved %1</translation>
    </message>
    <message id="history_tab_cell_moved_single_text">
        <source>By %1 horizontally and %2 vertically</source>
        <translation>By %1 horizontally and %2 vertically</translation>
    </message>
    <message id="history_tab_cell_moved_multiple_title">
        <source>Moved %1 nodes</source>
        <translation>Moved %1 nodes</translation>
    </message>
    <message id="history_tab_cell_moved_multiple_text">
        <source>%1 by %2 horizontally and %3 vertically</source>
        <translation>%1 by %2 horizontally and %3 vertically</translation>
    </message>
    <message id="history_tab_cell_opened_title">
        <source>Opened %1</source>
        <translation>Opened %1</translation>
    </message>
    <message id="history_tab_cell_closed_title">
        <source>Closed %1</source>
        <translation>Closed %1</translation>
    </message>
    <message id="history_tab_cell_selected_single_title">
        <source>Selected %1</source>
        <translation>Selected %1</translation>
    </message>
    <message id="history_tab_cell_selected_multiple_title">
        <source>Selected %1 elements</source>
        <translation>Selected %1 elements</translation>
    </message>
    <message id="history_tab_cell_selected_multiple_text">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="history_tab_cell_tag_added_title">
        <source>Added the tag %1</source>
        <translation>Added the tag %1</translation>
    </message>
    <message id="history_tab_cell_tag_deleted_title">
        <source>Deleted the tag %1</source>
        <translation>Deleted the tag %1</translation>
    </message>
    <message id="history_tab_cell_tag_renamed_title">
        <source>Renamed a tag</source>
        <translation>Renamed a tag</translation>
    </message>
    <message id="history_tab_cell_tag_renamed_text">
        <source>From %1 to %2</source>
        <translation>From %1 to %2</translation>
    </message>
    <message id="history_tab_cell_tag_shown_title">
        <source>Showed the tag %1</source>
        <translation>Showed the tag %1</translation>
    </message>
    <message id="history_tab_cell_tag_shown_text_single">
        <source>One element shown</source>
        <translation>One element shown</translation>
    </message>
    <message id="history_tab_cell_tag_shown_text_multiple">
        <source>%1 elements shown</source>
        <translation>%1 elements shown</translation>
    </message>
    <message id="history_tab_cell_tag_hidden_title">
        <source>Hid the tag %1</source>
        <translation>Hid the tag %1</translation>
    </message>
    <message id="history_tab_cell_tag_hidden_text_single">
        <source>One element hidden</source>
        <translation>One element hidden</translation>
    </message>
    <message id="history_tab_cell_tag_hidden_text_multiple">
        <source>%1 elements hidden</source>
        <translation>%1 elements hidden</translation>
    </message>
    <message id="history_tab_cell_tagged_element_added_title_single">
        <source>Added %1 element</source>
        <translation>Added %1 element</translation>
    </message>
    <message id="history_tab_cell_tagged_element_added_title_multiple">
        <source>Added %1 elements</source>
        <translation>Added %1 elements</translation>
    </message>
    <message id="history_tab_cell_tagged_element_added_text">
        <source>To %1: %2</source>
        <translation>To %1: %2</translation>
    </message>
    <message id="history_tab_cell_tagged_element_deleted_title_single">
        <source>Removed %1 element</source>
        <translation>Removed %1 element</translation>
    </message>
    <message id="history_tab_cell_tagged_element_deleted_title_multiple">
        <source>Removed %1 elements</source>
        <translation>Removed %1 elements</translation>
    </message>
    <message id="history_tab_cell_tagged_element_deleted_text">
        <source>From %1: %2</source>
        <translation>From %1: %2</translation>
    </message>
    <message id="history_tab_cell_tagged_element_renamed_title">
        <source>Renamed an element</source>
        <translation>Renamed an element</translation>
    </message>
    <message id="history_tab_cell_tagged_element_renamed_text">
        <source>%1 in %2 to %3</source>
        <translation>%1 in %2 to %3</translation>
    </message>
    <message id="history_tab_cell_framework_added_title">
        <source>Added the framework %1</source>
        <translation>Added the framework %1</translation>
    </message>
    <message id="history_tab_cell_framework_deleted_title">
        <source>Removed the framework %1</source>
        <translation>Removed the framework %1</translation>
    </message>
    <message id="history_tab_cell_framework_renamed_title">
        <source>Renamed a framework</source>
        <translation>Renamed a framework</translation>
    </message>
    <message id="history_tab_cell_framework_renamed_text">
        <source>From %1 to %2</source>
        <translation>From %1 to %2</translation>
    </message>
    <message id="history_tab_cell_framework_entity_added_title">
        <source>Added an entity</source>
        <translation>Added an entity</translation>
    </message>
    <message id="history_tab_cell_framework_entity_added_text">
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message id="history_tab_cell_framework_entity_removed_title">
        <source>Removed an entity</source>
        <translation>Removed an entity</translation>
    </message>
    <message id="history_tab_cell_framework_entity_removed_text">
        <source>%1 from %2</source>
        <translation>%1 from %2</translation>
    </message>
    <message id="history_tab_cell_framework_entity_renamed_title">
        <source>Renamed an entity</source>
        <translation>Renamed an entity</translation>
    </message>
    <message id="history_tab_cell_framework_entity_renamed_text">
        <source>%1 in %2 to %3</source>
        <translation>%1 in %2 to %3</translation>
    </message>
    <message id="tags_tab_add_element_placeholder">
        <source>Add an element to %1</source>
        <translation>Add an element to %1</translation>
    </message>
    <message id="frameworks_tab_add_element_placeholder">
        <source>Add an entity to %1</source>
        <translation>Add an entity to %1</translation>
    </message>
</context>
<context>
    <name>workflow</name>
    <message id="analysis_error_failed title">
        <source>Analysis failed with %1 error</source>
        <translation>Analysis failed with %1 error</translation>
    </message>
    <message id="analysis_error_text">
        <source>The project %1 could not be read.</source>
        <translation>The project %1 could not be read.</translation>
    </message>
    <message id="analysis_error_stopped_text">
        <source>The analysis of the project %1 stopped: %2.</source>
        <translation>The analysis of the project %1 stopped: %2.</translation>
    </message>
    <message id="analysis_error_no_files_text">
        <source>None of the %1 source files of the target in %2 was found, so nothing was analysed.</source>
        <translation>None of the %1 source files of the target in %2 was found, so nothing was analysed.</translation>
    </message>
    <message id="analysis_error_finished_title">
        <source>Analysis finished with %1 errors</source>
        <translation>Analysis finished with %1 errors</translation>
    </message>
    <message id="analysis_error_not_available">
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message id="analysis_error_filename">
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message id="analysis_error_filepath">
        <source>File path</source>
        <translation>File path</translation>
    </message>
    <message id="analysis_error_line">
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message id="analysis_error_code">
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message id="analysis_error_module">
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message id="analysis_error_reason">
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message id="information_panel_amount_selected_notes">
        <source>%1 nodes selected</source>
        <translation>%1 nodes selected</translation>
    </message>
    <message id="information_panel_entity_type">
        <source>Entity</source>
        <translation>Entity</translation>
    </message>
    <message id="information_panel_sourcefile_type">
        <source>Source file</source>
        <translation>Source file</translation>
    </message>
    <message id="information_panel_group_type">
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message id="information_panel_module_type">
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message id="information_panel_no_selection">
        <source>Select a node to see its information</source>
        <translation>Select a node to see its information</translation>
    </message>
    <message id="information_panel_project_wide_values">
        <source>Show project-wide values</source>
        <translation>Show project-wide values</translation>
    </message>
    <message id="project_structure_search_placeholder">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="header_navigation_panel_segment">
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message id="header_information_panel_segment">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="header_update_analysis_button">
        <source>Update Analysis</source>
        <translation>Update Analysis</translation>
    </message>
    <message id="navigation_project_structure_tab">
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message id="navigation_tags_tab">
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message id="navigation_frameworks_tab">
        <source>Frameworks</source>
        <translation>Frameworks</translation>
    </message>
    <message id="navigation_history_tab">
        <source>History</source>
        <translation>History</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message id="menu_file">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="menu_file_new">
        <source>New…</source>
        <translation>New…</translation>
    </message>
    <message id="menu_file_open">
        <source>Open…</source>
        <translation>Open…</translation>
    </message>
    <message id="menu_file_open_recent">
        <source>Open Recent</source>
        <translation>Open Recent</translation>
    </message>
    <message id="menu_file_clear_recent">
        <source>Clear Menu</source>
        <translation>Clear Menu</translation>
    </message>
    <message id="menu_file_close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="menu_file_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="menu_file_save_as">
        <source>Save As…</source>
        <translation>Save As…</translation>
    </message>
    <message id="menu_file_revert">
        <source>Revert to Saved</source>
        <translation>Revert to Saved</translation>
    </message>
    <message id="menu_file_export_graph">
        <source>Export Graph…</source>
        <translation>Export Graph…</translation>
    </message>
    <message id="menu_file_quit">
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message id="menu_edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="menu_edit_undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="menu_edit_redo">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="menu_view">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="menu_view_navigation_panel">
        <source>Navigation Panel</source>
        <translation>Navigation Panel</translation>
    </message>
    <message id="menu_view_information_panel">
        <source>Information Panel</source>
        <translation>Information Panel</translation>
    </message>
    <message id="menu_help">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="menu_help_about">
        <source>About Pelidor</source>
        <translation>About Pelidor</translation>
    </message>
    <message id="export_panel_title">
        <source>Export Graph</source>
        <translation>Export Graph</translation>
    </message>
    <message id="export_failed_title">
        <source>The graph could not be exported</source>
        <translation>The graph could not be exported</translation>
    </message>
    <message id="export_failed_text">
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message id="export_scaled_title">
        <source>The graph was exported scaled down</source>
        <translation>The graph was exported scaled down</translation>
    </message>
    <message id="export_scaled_text">
        <source>The graph is too large for one image, so %1 shows it at %2 of its size.</source>
        <translation>The graph is too large for one image, so %1 shows it at %2 of its size.</translation>
    </message>
    <message id="document_panel_filter">
        <source>Pelidor documents</source>
        <translation>Pelidor documents</translation>
    </message>
    <message id="document_open_panel_title">
        <source>Open Document</source>
        <translation>Open Document</translation>
    </message>
    <message id="document_save_panel_title">
        <source>Save Document</source>
        <translation>Save Document</translation>
    </message>
    <message id="document_unsaved_title">
        <source>Save the analysis?</source>
        <translation>Save the analysis?</translation>
    </message>
    <message id="document_unsaved_text">
        <source>“%1” has not been saved. Its analysis is lost unless you save it.</source>
        <translation>“%1” has not been saved. Its analysis is lost unless you save it.</translation>
    </message>
    <message id="document_open_failed_title">
        <source>The document could not be opened</source>
        <translation>The document could not be opened</translation>
    </message>
    <message id="document_save_failed_title">
        <source>The document could not be saved</source>
        <translation>The document could not be saved</translation>
    </message>
    <message id="document_revert_failed_title">
        <source>The document could not be reverted</source>
        <translation>The document could not be reverted</translation>
    </message>
    <message id="document_autosave_failed_title">
        <source>The document could not be saved automatically</source>
        <translation>The document could not be saved automatically</translation>
    </message>
</context>
</TS>
