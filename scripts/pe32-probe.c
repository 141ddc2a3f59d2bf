/* The smallest PE32 console program: the test command starts it under wine to learn whether this
   machine runs 32-bit code. */
#include <stdio.h>

int main(void) {
  printf("32-bit code runs\n");
  return 0;
}
