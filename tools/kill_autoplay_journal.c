/* Loaded into autoplay by kill_autoplay.py: runs the statements in $KILL_AUTOPLAY_JOURNAL on every connection
 * that the game opens to write its save, before the game's own, so that a temporary trigger of the connection
 * can keep a journal of the save inside the game's transactions. */

#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char kSave[] = "/preferences.sqlite";

static int KeepJournal(sqlite3* database, char** error, const void* api) {
    (void)error;
    (void)api;
    const char* save = sqlite3_db_filename(database, "main");
    const size_t length = save ? strlen(save) : 0;
    const char* journal = getenv("KILL_AUTOPLAY_JOURNAL");
    if (!journal || length < sizeof kSave || strcmp(save + length - (sizeof kSave - 1), kSave) != 0 ||
        sqlite3_db_readonly(database, "main"))
        return SQLITE_OK;
    char* failure = NULL;
    /* The complaint ends the test: a run without its journal would check nothing. */
    if (sqlite3_exec(database, journal, NULL, NULL, &failure) != SQLITE_OK)
        fprintf(stderr, "error: cannot keep the journal of %s: %s\n", save, failure);
    sqlite3_free(failure);
    return SQLITE_OK;
}

__attribute__((constructor)) static void Install(void) {
    sqlite3_auto_extension((void (*)(void))KeepJournal);
}
