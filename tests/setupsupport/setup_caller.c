// Calls one export by name, as an installer does, and prints its answer:
// setup_caller LIBRARY EXPORT [FOLDER]

#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
    void* library = argc > 2 ? dlopen(argv[1], RTLD_NOW) : NULL;
    const union {
        void* address;
        uint8_t (*online)(void);
        int32_t (*database)(const char*, int32_t);
        void (*nothing)(void);
    } entry = {library != NULL ? dlsym(library, argv[2]) : NULL};
    if (entry.address == NULL)
        return 1;

    if (strcmp(argv[2], "SetCheckConexao") == 0)
        printf("%d", entry.online());
    else if (strcmp(argv[2], "ZandorViewDB") == 0)
        printf("%d", entry.database(argv[3], -1));
    else
        entry.nothing();
    return dlclose(library);
}
