/*
 * Runs kettlab with the chain Form1 and its prepared experiments, under its desktop id.
 */
#include "Form1.hpp"

#include "chain/ChainExperiments.hpp"
#include "desktop/Startup.hpp"

int main(int argc, char* argv[])
{
    return desktop::runProgram<chain::Form1>(argc, argv, "kettlab", "org.wellenlabor.kettlab", chain::experiments());
}
