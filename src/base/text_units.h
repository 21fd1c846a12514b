// Text units: the small integers by which the system names its open text files
// (12 general note, 99 log, ...). Every document, the log and the error files
// are opened, written and closed here; nothing else opens an output stream.
//
// A line written to a unit that is not open goes nowhere: the system sets some
// units before their files exist, and such a write must not stop a run.
//
// A document is written aside, under a temporary name in its own folder
// ("<name>.<unit>.part"), and takes its name only once closed whole: a run
// killed or stopped part way leaves each document whole or absent. The
// temporary is always made new (exclusive, never through a link): whatever
// stands at its name is removed first (a link itself, not what it points to;
// an empty folder), and a folder with files in it refuses the document. A
// file that cannot be written whole (a full disk, a file-size limit) is found
// at each write and at its closing: its temporary is deleted, so that nothing
// cut stays under its name, and the failure is kept until the run reports it
// (write_failures). A failure never deletes the file under the document's
// name: the run did not write it. The log is written directly, so that a run
// stopped part way leaves what it had told.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kob::units {

enum class write_mode { aside, direct };
// Opens `path` for writing on `unit`, replacing an existing file when closed
// (a file open on the unit is closed first). False, errno set, when the file
// cannot be opened (EISDIR for a folder in its place or in its temporary's
// place); failed_path then names the path the system refused.
bool open_write(int unit, const std::string& path, write_mode mode = write_mode::aside);
// The path of the last opening for writing that failed: the document's, or
// its temporary's when that is the one the system refused.
const std::string& failed_path();

// Opens a run's log on `unit`, written directly under its name, and holds an
// exclusive lock on it until the unit is closed or the process ends, however
// it ends: a second run of the same data file is refused before it changes
// anything (the log stays as the running one writes it). A link at the log's
// name is removed itself, never followed.
enum class log_opening { opened, held_by_another, failed };
// HOLDER receives the process holding the lock (0 when the system does not
// tell); errno is set when the log cannot be opened (failed).
log_opening open_log(int unit, const std::string& path, long& holder);

// While on, a document closed whole stays aside, under its temporary name,
// instead of taking its name: a document that the run may write again (the
// recall and drawings of a wall that a search replaces) reaches its name only
// once the run knows it is the last. A stop signal deletes it like any
// temporary; opening the same document again replaces it.
void hold_documents(bool on);
// Every document held aside takes its name. False when one could not: it is
// deleted and the failure kept for write_failures.
bool publish_held_documents();
// Every document held aside is deleted: the run will not publish it.
void discard_held_documents();
// The documents held from now on are a new set (a search's kept wall,
// written again over the typed wall's).
void hold_new_set();
// Every document held aside before the last hold_new_set is deleted: the
// kept wall's were not all written, and no document of the typed wall may
// take its name beside them.
void discard_earlier_held_documents();
// Opens an existing file for reading on `unit`. False when it cannot be opened.
bool open_read(int unit, const std::string& path);
bool is_open(int unit);

// Writes `text` and ends the line (completing a line left open by write_open).
void write_line(int unit, std::string_view text);
// Writes `text` and leaves the line open: the next write continues it.
void write_open(int unit, std::string_view text);
// Reads the next line (without its line end, nor a trailing carriage return).
// False at the end of the file or when the unit is not open for reading.
bool read_line(int unit, std::string& line);

enum class read_result { line, end_of_file, failure };
// Like read_line, telling the end of the file from a failure: a unit not open
// for reading, or a read error.
read_result read_record(int unit, std::string& line);
// Puts a unit open for reading back at the start of its file. False when the
// unit is not open for reading or cannot be repositioned.
bool rewind(int unit);
// The path a unit was opened with; empty when it is not open.
std::string path(int unit);

// Closes the unit; with `keep` false the document is dropped: its temporary
// is deleted, and the file under its name too when this program put it there
// (never another run's). Closing a unit that is not open does nothing. False
// when a file to keep could not be written whole: its temporary is deleted
// and the failure kept for write_failures.
bool close(int unit, bool keep = true);
// Closes every open unit, keeping the files.
void close_all();
// Closes every open unit as the program stops part way (an internal error):
// a document being written aside is not whole and is deleted; a file written
// directly (the log) is kept with what it told.
void close_all_on_stop();

// Copies the file `source` to `target`, written aside as a document is (and
// never held). False when the copy could not be made whole (the source
// unreadable, the disk full): nothing stays under `target` and the failure is
// kept for write_failures, naming the source when it could not be read.
bool copy_file(const std::string& source, const std::string& target);

// Deletes the temporaries of `path` that a run killed outright (SIGKILL, a
// power cut) left in its folder, this program's own only.
void remove_leftover_temporaries(const std::string& path);

// From the start of the program: SIGTERM, SIGINT and SIGHUP delete the
// temporaries being written, then stop the program as the signal does;
// SIGXFSZ is ignored, so that a write past a file-size limit fails and is
// told as on a full disk.
void handle_stop_signals();

// What stands at a name (a link is itself, never what it points to).
enum class standing { nothing, file, folder, link, fifo, special };
standing standing_at(const std::string& path);

// A file that could not be written whole: its path and the system's reason
// (an errno value, 0 when the system gave none); with `reading`, the file is
// a copy's source that could not be read; with `folder`, a folder that could
// not be made, and what stood at its name.
struct write_failure {
    std::string path;
    int reason = 0;
    bool reading = false;
    bool folder = false;
    standing what = standing::nothing;
};

// Makes the folder PATH new (never an existing folder or link reused) and
// holds it open for the run: every document of that folder is then made,
// renamed and deleted in it through that hold, so that a link planted at
// the folder's name later never receives one. A folder whose parent is a
// folder made so is made in it the same way. False, FAILURE telling the
// folder, the system's reason and what stands at its name, when it cannot
// be made. With TAKE_STANDING_FOLDER, a real folder standing at PATH in a
// folder this run did not make (a caller that prepared its own notes folder)
// is taken as it is, opened without following a link; in a folder the run
// made, anything standing there refuses it all the same.
bool make_folder(const std::string& path, write_failure& failure, bool take_standing_folder = false);
// Lets go of the folders made at or under UNDER (every folder when empty),
// with the documents held aside in them.
void forget_folders(const std::string& under = {});
// Records a failure for write_failures, as a document's own.
void record_failure(const write_failure& failure);
// The files closed since the last clear_write_failures that could not be
// written whole, in the order they were closed.
const std::vector<write_failure>& write_failures();
void clear_write_failures();

}  // namespace kob::units
