<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>views</name>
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
</TS>
