/*
 * Runs paarlab with the wavepair Form1 and its prepared experiments, under its desktop id.
 */
#include "Form1.hpp"

#include "desktop/Startup.hpp"
#include "wavepair/PairExperiments.hpp"

int main(int argc, char* argv[])
{
    return desktop::runProgram<wavepair::Form1>(
        argc, argv, "paarlab", "org.wellenlabor.paarlab", wavepair::experiments());
}
