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
</TS>
