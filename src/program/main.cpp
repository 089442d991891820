/*
 * Hands the process's arguments to RunPastewren and exits with its status.
 */
#include "program/entry.h"

int main(int argc, char** argv)
{
    return pastewren::RunPastewren(argc, argv);
}
