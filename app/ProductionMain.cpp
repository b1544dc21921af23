/*
 * Plays the production edition; the process exits with `Launch`'s result.
 */
#include "app/Launch.h"

int main()
{
    return Ravelmor::Launch(Ravelmor::Content::Edition::Production);
}
