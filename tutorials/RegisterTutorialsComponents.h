#pragma once

// Registers the tutorials' component types for the templates.
void RegisterTutorialsComponents();
// Starts a run of the tutorials: the run-long state (the older guides' table read from the
// store, the once-per-run end of the video poker line) is read afresh.
void StartTutorialsRun();
