/*
 * Hands the command line to StartTallory and exits with its result.
 */
#include "shell/start.h"

int main(int argc, char **argv)
{
    return StartTallory(argc, argv);
}
