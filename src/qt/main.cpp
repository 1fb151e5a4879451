#include "qt/program.h"

int main(int argc, char** argv) {
  return sarovik::RunProgram(argc, argv);
}
