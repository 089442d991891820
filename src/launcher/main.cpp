/*
 * Runs the launcher and hands its exit status to the system.
 */
#include "launcher/launch.h"

int main(int argc, char** argv)
{
    return pastewren::Launch(argc, argv);
}
