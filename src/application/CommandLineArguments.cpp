/*
 * Converts between one command line and its argument list. split() walks the text once, tracking
 * whether it is inside double quotes and counting runs of backslashes. quote() writes a single
 * argument so that split() reads it back unchanged, and join() quotes every argument and puts one
 * space between them.
 */
#include "application/CommandLineArguments.h"

namespace application
{

juce::StringArray CommandLineArguments::split(const juce::String& commandLine)
{
    juce::StringArray arguments;
    juce::String argument;
    bool inQuotes = false;
    for (auto p = commandLine.getCharPointer(); !p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        // For a run of backslashes, what matters is whether a double quote follows. If not, every
        // backslash is kept, so a path such as C:\dir stays as it is.
        if (c == '\\')
        {
            int backslashes = 1;
            while (*p == '\\')
            {
                ++p;
                ++backslashes;
            }
            if (*p == '"')
            {
                // Before a double quote, each pair of backslashes becomes one. An odd one left
                // over makes the quote literal and consumes it, so it does not toggle quoting. For
                // example, three backslashes and a quote give one backslash and a quote, while two
                // give one backslash and the quote opens or closes a quoted part.
                argument << juce::String::repeatedString("\\", backslashes / 2);
                if (backslashes % 2 == 1)
                    argument << juce::String::charToString(p.getAndAdvance());
            }
            else
                argument << juce::String::repeatedString("\\", backslashes);
        }
        else if (c == '"')
            inQuotes = !inQuotes;
        else if (c == ' ' && !inQuotes)
        {
            // Added even when empty, so "a  b" splits into a, an empty argument, and b.
            arguments.add(argument);
            argument.clear();
        }
        else
            argument << juce::String::charToString(c);
    }
    // The last argument is added only when it is not empty, so a trailing space or a lone "" adds
    // nothing.
    if (argument.isNotEmpty())
        arguments.add(argument);
    return arguments;
}

juce::String CommandLineArguments::quote(const juce::String& argument)
{
    // An argument with no space or quote is returned bare. An empty one is still quoted as "", so
    // it survives as an element.
    if (argument.isNotEmpty() && !argument.containsAnyOf(" \""))
        return argument;

    juce::String quoted("\"");
    // Backslashes are held back until the next character shows whether they come before a quote.
    int backslashes = 0;
    for (auto p = argument.getCharPointer(); !p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (c == '\\')
        {
            ++backslashes;
            continue;
        }
        if (c == '"')
            quoted << juce::String::repeatedString("\\", 2 * backslashes + 1);
        else
            quoted << juce::String::repeatedString("\\", backslashes);
        quoted << juce::String::charToString(c);
        backslashes = 0;
    }
    return quoted + juce::String::repeatedString("\\", 2 * backslashes) + "\"";
}

juce::String CommandLineArguments::join(const juce::StringArray& arguments)
{
    juce::StringArray quoted;
    for (const auto& argument : arguments)
        quoted.add(quote(argument));
    return quoted.joinIntoString(" ");
}

} // namespace application
